#pragma once
// `tumblekin --bench N [--frames F]`: N rotating, scaling, translucent 64-point sprites of one
// texture on the 1024 x 768 canvas, through the engine's own nodes and actions, drawn in the
// window with vsync off (or, with no display, on the offscreen software surface). After 30
// warm-up frames it times F frames and prints "bench N=<N>: <ms> ms/frame".

#include "desktop/options.h"

namespace tumblekin::desktop {

int runSpriteBench(const Options& options);

}  // namespace tumblekin::desktop
