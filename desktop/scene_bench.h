#pragma once
// `tumblekin --scene-bench [--frames F] [--scale 1|2]`: every scene of the game, and the
// workouts' result panels, in a window of 1024 x 768 for the 1x pictures and 2048 x 1536 for the
// 2x ones (both, unless --scale picks one), with SDL's renderer and with the GLES2 one. Each scene
// starts on a fresh engine and plays 1.5 s so its pictures load and reach the renderer; then F
// frames (default 120) are timed in three rounds, each frame a step and a drawing waited for,
// the best round kept, and the decoded bytes of the pictures alive are read. It prints one line
// a scene:
//   scene <name> <renderer> <scale>x: <ms> ms/frame, <MB> MB of pictures (<backend>)
// and a table of them all at the end. Without a display it draws offscreen and says so.

#include "desktop/options.h"

namespace tumblekin::desktop {

int runSceneBench(const Options& options);

}  // namespace tumblekin::desktop
