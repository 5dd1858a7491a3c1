#pragma once
// The bounce of the gauge bars, the workout counter and the juice blender's button: grow to a
// few times the design factors with back-out easing, then settle back in 0.1 s, again with
// back-out easing. A gauge that needs attention (health spent, health full) does it forever.

#include <memory>

#include "engine/actions/actions.h"
#include "engine/nodes/node.h"

namespace tumblekin {

// Grows to `times` the design factors in `seconds`, then back to the design factors in 0.1 s.
std::unique_ptr<engine::Sequence> bounceTo(float seconds, float times);

// Stops what the node was doing and bounces it to `times` in 0.2 s, again and again.
void pulseForever(engine::Node& node, float times);

}  // namespace tumblekin
