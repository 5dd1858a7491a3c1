#pragma once
// The touch bookkeeping of the title screen and the choosers: every touch callback remembers
// where the touch is, in canvas coordinates, and drops the textures nothing uses any more; touch
// up also writes the point to the log. Touches do nothing else there: the buttons are served by
// their menus.

#include <vector>

#include "engine/math.h"
#include "engine/touch.h"

namespace tumblekin {

// The first touch of the set in canvas coordinates (`last` when the set is empty).
engine::Vec2 rememberTouch(const std::vector<engine::Touch*>& touches, engine::Vec2 last);
// rememberTouch, then the log line " X : %3.0f Y : %3.0f".
engine::Vec2 rememberTouchUp(const std::vector<engine::Touch*>& touches, engine::Vec2 last);

}  // namespace tumblekin
