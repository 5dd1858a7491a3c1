/*
 * Keeps the clock of timed actions: each step adds to the elapsed time and hands it to update as
 * progress from 0 to 1.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTimeSlack = 1e-6;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const {
    // The slack lets rounded steps that sum to 0.9999995 finish an action of 1 second.
    return elapsed_ + kTimeSlack >= duration_;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    double t = duration_ > 0 ? elapsed_ / duration_ : 1.0;
    if (elapsed_ + kTimeSlack >= duration_)
        t = 1.0;
    update(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1);
    done_ = true;
}

}  // namespace engine
