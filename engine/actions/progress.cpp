#include "engine/actions/progress.h"

#include "engine/nodes/progress_timer.h"

namespace engine {

std::unique_ptr<ProgressTo> ProgressTo::create(float duration, float percentage) {
    return std::unique_ptr<ProgressTo>(new ProgressTo(duration, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    start_ = timer ? timer->percentage() : 0;
    if (start_ == 100)
        start_ = 0;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
        // Exactly the target at t = 1; an overshooting easing goes past it (the timer keeps
        // itself within 0..100).
        const double at = start_ + (static_cast<double>(end_) - start_) * static_cast<double>(t);
        timer->setPercentage(static_cast<float>(at));
    }
}

}  // namespace engine
