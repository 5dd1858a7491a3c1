/*
 * Works out each sprite's size and angle directly from the game time, with no nodes or actions,
 * and draws it with one SDL call. The result is the average time of a frame, including the clear,
 * the present and the wait for it.
 */
#include "desktop/bare_sprite_loop.h"

#include <chrono>
#include <cmath>

namespace tumblekin::desktop {

float benchScale(double t) {
    if (t < 1)
        return static_cast<float>(1 + 0.5 * t);
    // A two-second cycle after the first second: t = 1.25 gives 1.25 on the way down, t = 2.5
    // gives phase 1.5 and scale 1.0 on the way up.
    double phase = std::fmod(t - 1, 2.0);
    return static_cast<float>(phase < 1 ? 1.5 - phase : 0.5 + (phase - 1));
}

double timeBareCopies(engine::sdl::SdlRenderer& engineRenderer, SDL_Texture* texture,
                      const std::vector<BenchSprite>& sprites, double start, int frames) {
    SDL_Renderer* renderer = engineRenderer.sdlRenderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const float sx = static_cast<float>(w) / 1024, sy = static_cast<float>(h) / 768;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, 160);
    auto began = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        // Empties the event queue each frame; the events themselves are dropped.
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        const double t = start + frame / 60.0;
        const float side = 64 * benchScale(t);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const BenchSprite& s : sprites) {
            // SDL measures y from the top and wants the box's corner: a 64-point sprite at y 100
            // starts at 768 - 100 - 32 = 636.
            SDL_FRect dst{(s.position.x - side / 2) * sx, (768 - s.position.y - side / 2) * sy,
                          side * sx, side * sy};
            double angle = std::fmod(360.0 * t / s.secondsPerTurn, 360.0);
            SDL_RenderCopyExF(renderer, texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
        engineRenderer.finish();
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
    // frames must be above zero.
    return spent.count() / frames;
}

}  // namespace tumblekin::desktop
