/*
 * Converts a touch's stored view positions to canvas coordinates on demand, through the current
 * engine's director.
 */
#include "engine/touch.h"

#include "engine/engine.h"

namespace engine {

Vec2 Touch::location() const {
    return current().director().convertToGL(view_);
}

Vec2 Touch::previousLocation() const {
    return current().director().convertToGL(previousView_);
}

}  // namespace engine
