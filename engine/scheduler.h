#pragma once
// Timers keyed by their callback, so one can be unscheduled or rescheduled by name.
//
// A timer with interval t, repeat count r and first delay d runs r + 1 times: first after d (or
// after t when there is no delay), then every t. An interval of 0 runs every frame. Timers of a
// node run only while the node is on stage; the director's pause stops them all.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {

class Node;

constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

// Identifies a timer: its owner plus a member-function pointer or a name.
struct TimerKey {
    const void* target = nullptr;
    std::array<unsigned char, 16> member{};
    std::string name;

    template <class T>
    static TimerKey of(const T* owner, void (T::*fn)()) {
        static_assert(sizeof(fn) <= sizeof(member), "member pointer too large for a timer key");
        TimerKey key;
        key.target = owner;
        std::memcpy(key.member.data(), &fn, sizeof(fn));
        return key;
    }
    static TimerKey named(const void* owner, std::string name) {
        TimerKey key;
        key.target = owner;
        key.name = std::move(name);
        return key;
    }
    friend bool operator==(const TimerKey&, const TimerKey&) = default;
};

class Scheduler {
  public:
    // Starts a timer; a timer already running under the same key is replaced by the new one.
    void schedule(TimerKey key, std::function<void()> callback, float interval, unsigned repeat,
                  float delay, const Node* owner);
    // Stops one timer; unknown keys are ignored.
    void unschedule(const TimerKey& key);
    // Stops every timer whose key names this owner.
    void unscheduleAllFor(const void* owner);
    // True while the timer is waiting to run again.
    bool isScheduled(const TimerKey& key) const;
    // Advances every live timer by dt seconds; timers added during the pass wait for the next one.
    void update(float dt);
    // Number of live timers (for inspection and tests).
    std::size_t count() const;

  private:
    struct Timer {
        TimerKey key;
        std::function<void()> callback;
        double interval = 0;
        double delay = 0;
        unsigned repeat = 0;
        const Node* owner = nullptr;
        double elapsed = 0;
        unsigned timesRun = 0;
        bool waitingForDelay = false;
        bool dead = false;
    };
    void fire(Timer& timer);
    void sweep();

    std::vector<Timer> timers_;
    int updating_ = 0;
};

}  // namespace engine
