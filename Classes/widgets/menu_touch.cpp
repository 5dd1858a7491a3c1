#include "Classes/widgets/menu_touch.h"

#include "engine/engine.h"
#include "engine/services/log.h"

namespace tumblekin {

using namespace engine;

Vec2 rememberTouch(const std::vector<Touch*>& touches, Vec2 last) {
    if (touches.empty())
        return last;
    // Keeps texture memory low: whatever a finished animation left behind goes now.
    textures().removeUnusedTextures();
    return director().convertToGL(touches.front()->locationInView());
}

Vec2 rememberTouchUp(const std::vector<Touch*>& touches, Vec2 last) {
    Vec2 point = rememberTouch(touches, last);
    if (!touches.empty())
        log(" X : %3.0f Y : %3.0f", point.x, point.y);
    return point;
}

}  // namespace tumblekin
