/*
 * Runs callbacks after a delay, at an interval, or each frame. Timers sit in one vector and are
 * visited in the order they were scheduled. Callbacks may add or stop timers during a pass, so
 * stopping only marks a timer dead, and sweep erases the marked ones once no update is running.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/nodes/node.h"

namespace engine {

namespace {
// Frame times add up in floating point; a timer due "now" must not slip a frame on rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Scheduler::schedule(TimerKey key, std::function<void()> callback, float interval,
                         unsigned repeat, float delay, const Node* owner) {
    // Within a pass the old timer is only marked dead, and the replacement joins the end of the
    // list.
    unschedule(key);
    Timer timer;
    timer.key = std::move(key);
    timer.callback = std::move(callback);
    timer.interval = std::max(0.0f, interval);
    timer.delay = std::max(0.0f, delay);
    timer.repeat = repeat;
    timer.owner = owner;
    timer.waitingForDelay = timer.delay > 0;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const TimerKey& key) {
    for (Timer& t : timers_) {
        if (!t.dead && t.key == key)
            t.dead = true;
    }
    sweep();
}

void Scheduler::unscheduleAllFor(const void* owner) {
    for (Timer& t : timers_) {
        // Matches the key's target, not the `owner` that update asks isRunning, so a node must
        // stop its timers under that key before it is destroyed.
        if (t.key.target == owner)
            t.dead = true;
    }
    sweep();
}

bool Scheduler::isScheduled(const TimerKey& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.key == key; });
}

std::size_t Scheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; }));
}

void Scheduler::fire(Timer& timer) {
    ++timer.timesRun;
    // The first run is not a repeat: with repeat 2 the timer dies on its third run. It is marked
    // before the callback, which therefore sees itself as no longer scheduled and may schedule the
    // same key anew.
    if (timer.repeat != kRepeatForever && timer.timesRun > timer.repeat)
        timer.dead = true;
    // Copy: the call-back may unschedule (or replace) this very timer.
    auto callback = timer.callback;
    callback();
}

void Scheduler::update(float dt) {
    ++updating_;
    // Fixed before the loop so that timers appended by callbacks are not visited. Access goes by
    // index because an append can move the vector's storage.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (timers_[i].dead)
            continue;
        // Time does not advance for a node off stage; its timer later resumes where it stopped.
        if (timers_[i].owner && !timers_[i].owner->isRunning())
            continue;
        Timer& t = timers_[i];
        t.elapsed += dt;
        if (t.waitingForDelay) {
            if (t.elapsed + kTimeSlack < t.delay)
                continue;
            // Time beyond the delay counts towards the first interval.
            t.elapsed -= t.delay;
            t.waitingForDelay = false;
            fire(timers_[i]);
            continue;
        }
        if (t.elapsed + kTimeSlack < t.interval)
            continue;
        // Carry the remainder, but never more than one interval, so a long frame fires once.
        t.elapsed = t.interval > 0 ? std::min(t.elapsed - t.interval, t.interval) : 0;
        fire(timers_[i]);
    }
    --updating_;
    sweep();
}

void Scheduler::sweep() {
    // A callback can itself call update, so this is a depth count, and only the outermost pass
    // erases.
    if (updating_ > 0)
        return;
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

}  // namespace engine
