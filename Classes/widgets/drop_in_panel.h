#pragma once
// The content layer of the title screen, the choosers and the result panels: a layer of the
// canvas size that starts at (0, 1024), above the canvas, and after 0.5 s drops to (0, 0) in
// 1.0 s with back-out easing.

#include <functional>

#include "engine/nodes/layer.h"

namespace tumblekin {

constexpr float kDropInDelay = 0.5f;
constexpr float kDropInTime = 1.0f;

// Adds the layer to `parent` and starts its drop; `landed` (if any) runs when it has settled.
engine::Layer* addDropInPanel(engine::Node& parent, std::function<void()> landed = {});

}  // namespace tumblekin
