#pragma once
// The plain pictures every scene is made of: a sprite at a design point, scaled by the design
// factors, and the numbered file names of animation frames and families of pictures.

#include <string>

#include "engine/math.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

// A sprite of `image` at the design point `at`, at the design factors, added to `parent`.
engine::Sprite* addPicture(engine::Node& parent, const std::string& image, engine::Vec2 at,
                           int z = 0);

// `pattern` with its %d replaced by n ("foodview_food_thumb_%d.png", 3).
std::string numbered(const char* pattern, int n);
// `pattern` with its two %d replaced by a and b in turn ("foodview_food_%d_%d.png", 3, 7).
std::string numbered(const char* pattern, int a, int b);

}  // namespace tumblekin
