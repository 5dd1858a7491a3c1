#pragma once
// `tumblekin --bench N [--frames F]`: N rotating, scaling, translucent 64-point sprites of one
// texture on the 1024 x 768 canvas, through the engine's own nodes and actions, drawn in the
// window with vsync off (or, with no display, on the offscreen software surface). With SDL's
// renderer the same sprites are also drawn with one bare SDL_RenderCopyEx call each in the same
// window (bare_sprite_loop.h). After warm-up frames it times F frames of each, every frame
// waited for, in turns over five rounds, and prints the best of each and their ratio:
//   bench N=<N>: <ms> ms/frame
//   bench N=<N> bare SDL_RenderCopyEx: <ms> ms/frame
//   bench N=<N> sdl/bare: <ours / bare>

#include "desktop/options.h"

namespace tumblekin::desktop {

int runSpriteBench(const Options& options);

}  // namespace tumblekin::desktop
