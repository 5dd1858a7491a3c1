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
    if (timer && timer->type() == ProgressType::Bar && start_ == 100)
        start_ = 0;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
        timer->setPercentage(t >= 1.0f ? end_ : start_ + (end_ - start_) * t);
    }
}

}  // namespace engine
