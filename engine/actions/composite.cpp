/*
 * Builds actions out of other actions by turning the progress of the whole into progress for its
 * parts. Sequence plays its parts one after the other, Spawn together, Repeat a set number of
 * times, RepeatForever without end, and ReverseTime backwards. Each owns its parts and passes
 * start, update and stop on to them. Sequence, Spawn and Repeat also record what has finished, so
 * that a part is stopped once per run, whether it ends by itself or the whole is stopped early.
 */
#include "engine/actions/composite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float totalDuration(const FiniteActions& parts) {
    float sum = 0;
    for (const auto& p : parts)
        sum += p->duration();
    return sum;
}

float longestDuration(const FiniteActions& parts) {
    float longest = 0;
    for (const auto& p : parts)
        longest = std::max(longest, p->duration());
    return longest;
}

}  // namespace

// ---- Sequence ----

Sequence::Sequence(FiniteActions parts)
    : ActionInterval(totalDuration(parts)), parts_(std::move(parts)) {
    // Parts of 0.5 and 1.5 seconds start at 0 and 0.5.
    double at = 0;
    for (const auto& p : parts_) {
        starts_.push_back(at);
        at += p->duration();
    }
}

std::unique_ptr<Sequence> Sequence::createWithList(FiniteActions parts) {
    return std::unique_ptr<Sequence>(new Sequence(std::move(parts)));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Finished parts were stopped in update, and a part that has not started has nothing to stop.
    if (current_ < parts_.size() && currentStarted_)
        parts_[current_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // With parts of 0.5 and 1.5 seconds, t 0.5 is 1 second in: the first part is finished and the
    // second gets (1 - 0.5) / 1.5, about 0.33.
    const double now = t * static_cast<double>(duration_);
    // Finish every part whose time is over (instant parts at a boundary fire exactly once).
    while (current_ < parts_.size()) {
        FiniteTimeAction& part = *parts_[current_];
        const double end = starts_[current_] + part.duration();
        // At t 1 every remaining part is over, whatever rounding did to the sums of durations.
        const bool over = t >= 1.0f || now + 1e-6 >= end;
        // A part starts only when its turn comes, so it reads the values the earlier parts left on
        // the target. One long step may start and finish several parts here, in order.
        if (!currentStarted_) {
            part.startWithTarget(target_);
            currentStarted_ = true;
        }
        if (!over)
            break;
        part.update(1);
        part.stop();
        ++current_;
        currentStarted_ = false;
    }
    if (current_ < parts_.size()) {
        FiniteTimeAction& part = *parts_[current_];
        const double local = part.duration() > 0 ? (now - starts_[current_]) / part.duration() : 1;
        part.update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
    }
}

// ---- Spawn ----

Spawn::Spawn(FiniteActions parts)
    : ActionInterval(longestDuration(parts)), parts_(std::move(parts)) {}

std::unique_ptr<Spawn> Spawn::createWithList(FiniteActions parts) {
    return std::unique_ptr<Spawn>(new Spawn(std::move(parts)));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(parts_.size(), false);
    for (auto& p : parts_)
        p->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // A part that ended before the others had its stop in update.
        if (!finished_[i])
            parts_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    // With parts of 1 and 3 seconds, t 0.5 is 1.5 seconds in: the short part is finished and the
    // long one gets 0.5.
    const double now = t * static_cast<double>(duration_);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction& part = *parts_[i];
        const bool over = t >= 1.0f || now + 1e-6 >= part.duration();
        if (over) {
            part.update(1);
            part.stop();
            finished_[i] = true;
        } else {
            part.update(static_cast<float>(now / part.duration()));
        }
    }
}

// ---- Repeat ----

Repeat::Repeat(std::unique_ptr<FiniteTimeAction> inner, unsigned times)
    : ActionInterval(inner->duration() * static_cast<float>(times)),
      inner_(std::move(inner)),
      times_(times) {}

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<FiniteTimeAction> inner, unsigned times) {
    return std::unique_ptr<Repeat>(new Repeat(std::move(inner), times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finishedRuns_ = 0;
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round the inner action is already stopped and was not started again.
    if (finishedRuns_ < times_)
        inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (times_ == 0)
        return;
    // Four rounds of 0.5 seconds last 2 seconds: t 0.6 is 1.2 seconds in, so 2 rounds are due and
    // the third gets (1.2 - 1.0) / 0.5 = 0.4. An inner action without duration has all its rounds
    // due at the first update.
    const double inner = inner_->duration();
    const double now = t * static_cast<double>(duration_);
    const unsigned due =
        t >= 1.0f || inner <= 0
            ? times_
            : std::min(times_, static_cast<unsigned>(std::floor((now + 1e-6) / inner)));
    // Rounds passed over by a long step are still run to their end one by one, and each restart
    // reads its start values from where the last round left the target.
    while (finishedRuns_ < due) {
        inner_->update(1);
        inner_->stop();
        ++finishedRuns_;
        if (finishedRuns_ < times_)
            inner_->startWithTarget(target_);
    }
    if (finishedRuns_ < times_) {
        inner_->update(
            static_cast<float>(std::clamp((now - finishedRuns_ * inner) / inner, 0.0, 1.0)));
    }
}

// ---- RepeatForever ----

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<ActionInterval> inner) {
    return std::unique_ptr<RepeatForever>(new RepeatForever(std::move(inner)));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!inner_->isDone())
        return;
    // Start the next round with the time left over from this one.
    const double overshoot = inner_->elapsed() - inner_->duration();
    // The overshoot was read before this restart, which sets the elapsed time back to 0. A round
    // of 1 second that reached 1.02 begins the next one 0.02 seconds in.
    inner_->stop();
    inner_->startWithTarget(target_);
    // An inner action of zero length gets one round per step.
    if (inner_->duration() > 0 && overshoot > 0)
        inner_->step(static_cast<float>(overshoot));
}

// ---- ReverseTime ----

ReverseTime::ReverseTime(std::unique_ptr<FiniteTimeAction> inner)
    : ActionInterval(inner->duration()), inner_(std::move(inner)) {}

std::unique_ptr<ReverseTime> ReverseTime::create(std::unique_ptr<FiniteTimeAction> inner) {
    return std::unique_ptr<ReverseTime>(new ReverseTime(std::move(inner)));
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ReverseTime::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ReverseTime::update(float t) {
    // The inner action sees its progress fall from 1 to 0, so it has to work out its state from t
    // alone.
    inner_->update(1 - t);
}

}  // namespace engine
