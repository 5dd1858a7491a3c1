#pragma once
// The bounce a pressed button gives: scale to 1.3, 1.0, 1.1 and 1.0 times its scale over
// 0.15, 0.15, 0.1 and 0.1 s. The choosers, the title screen and the result panels run it and,
// 0.3 s after the tap, their button's operation.

#include <functional>
#include <memory>

#include "engine/actions/actions.h"
#include "engine/nodes/node.h"

namespace tumblekin {

constexpr float kPressDelay = 0.3f;

// The pulse around `base` (1 for a button drawn at scale 1).
std::unique_ptr<engine::Sequence> pressPulse(float base = 1.0f);

// Stops the button's actions, runs the pulse and, 0.3 s later, `then`. A second press restarts
// both, so `then` runs 0.3 s after the last press.
void runPressPulse(engine::Node& button, std::function<void()> then, float base = 1.0f);

}  // namespace tumblekin
