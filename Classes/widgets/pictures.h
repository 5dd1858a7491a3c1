#pragma once
// The pictures scenes place: a sprite at a design point scaled by the design factors, and the
// numbered file names of pictures that come in series ("yoga_step_%d_1.png").

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

// The pattern with n in place of its one %d.
std::string numbered(const char* pattern, int n);
// The pattern with a and b in place of its two %d in turn ("foodview_food_%d_%d.png", 3, 7).
std::string numbered(const char* pattern, int a, int b);
// The frames of an animation: the pattern numbered 1 to `count` in turn.
std::vector<std::string> numberedSeries(const char* pattern, int count);

// A sprite of `image` at a design point, scaled by the design factors, added at z-order `z`.
engine::Sprite* addPicture(engine::Node& parent, const std::string& image, engine::Vec2 at,
                           int z = 0);

}  // namespace tumblekin
