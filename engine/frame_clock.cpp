#include "engine/frame_clock.h"

#include <cmath>

namespace engine {

int FrameClock::stepsFor(double seconds) {
    if (std::isfinite(seconds) && seconds > 0)
        pending_ += seconds;
    int steps = 0;
    while (pending_ >= kStep - kSlack && steps < kMostSteps) {
        pending_ -= kStep;
        ++steps;
    }
    if (steps == kMostSteps && pending_ > 0)
        pending_ = 0;  // a stall: what is left is dropped, not caught up
    return steps;
}

}  // namespace engine
