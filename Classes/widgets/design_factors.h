#pragma once
// The design factors: the window size over the 1024 x 768 design canvas, across and up, and
// their mean. The exact-fit canvas makes all three 1, but scenes still scale by them.

#include "engine/engine.h"
#include "engine/math.h"

namespace tumblekin {

inline engine::Vec2 designFactors() {
    engine::Size win = engine::director().winSize();
    return {win.width / 1024.0f, win.height / 768.0f};
}

inline float meanDesignFactor() {
    engine::Vec2 f = designFactors();
    return (f.x + f.y) / 2;
}

}  // namespace tumblekin
