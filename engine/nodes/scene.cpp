/*
 * Sizes a scene to the director's canvas, or to 1024 x 768 without a current engine.
 */
#include "engine/nodes/scene.h"

#include "engine/engine.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(hasCurrent() ? current().director().winSize() : Size{1024, 768});
}

}  // namespace engine
