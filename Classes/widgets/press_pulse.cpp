/*
 * Runs the scale bounce and a delayed callback side by side on a button; the callback comes 0.3 s
 * into the 0.5 s bounce.
 */
#include "Classes/widgets/press_pulse.h"

namespace tumblekin {

using namespace engine;

std::unique_ptr<Sequence> pressPulse(float base) {
    return Sequence::create(ScaleTo::create(0.15f, 1.3f * base), ScaleTo::create(0.15f, base),
                            ScaleTo::create(0.1f, 1.1f * base), ScaleTo::create(0.1f, base));
}

void runPressPulse(Node& button, std::function<void()> then, float base) {
    // Also drops an earlier press's pending callback, which would otherwise run as well.
    button.stopAllActions();
    button.runAction(pressPulse(base));
    button.runAction(
        Sequence::create(DelayTime::create(kPressDelay), CallFunc::create(std::move(then))));
}

}  // namespace tumblekin
