#pragma once
// The bench's yardstick: the same sprites the engine draws (texture, places, opacity, turns and
// scales), drawn with one bare SDL_RenderCopyEx call each and nothing else. That is the limit
// of a renderer that makes a call per sprite; the engine's renderer should not be behind it.

#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/math.h"

namespace tumblekin::desktop {

struct BenchSprite {
    engine::Vec2 position;  // canvas points, origin bottom left
    float secondsPerTurn = 1;
};

// The scale every bench sprite has at time t: 1 to 1.5 over the first second, then down to 0.5
// and back up to 1.5, a second each way (scale-to actions in a repeated sequence).
float benchScale(double seconds);

// Draws `frames` frames of the sprites (64 points, opacity 160) on a 1024 x 768 canvas that
// fills the renderer's output, starting at game time `start`, 1/60 s a frame, presents each
// and waits for it as the engine's frames are waited for. The milliseconds a frame took.
double timeBareCopies(engine::sdl::SdlRenderer& engineRenderer, SDL_Texture* texture,
                      const std::vector<BenchSprite>& sprites, double start, int frames);

}  // namespace tumblekin::desktop
