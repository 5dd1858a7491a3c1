#pragma once
// What a glass holds: a bar of the drink's picture that fills from the bottom up, standing in
// the glass at its place, drawn between the glass's back and front.

#include <string>

#include "engine/math.h"
#include "engine/nodes/node.h"
#include "engine/nodes/progress_timer.h"

namespace tumblekin {

// An empty bar of `image` at the design point `at`, at the design factors, added at z-order 0.
engine::ProgressTimer* addGlassFill(engine::Node& scene, const std::string& image, engine::Vec2 at);

}  // namespace tumblekin
