#pragma once
// Particle files and sprites carry OpenGL blend factors; SDL renderers know a few fixed modes.

#include <SDL.h>

#include "engine/math.h"

namespace engine::sdl {

// GL enum values as particle files store them.
inline constexpr int kGlZero = 0;
inline constexpr int kGlOne = 1;
inline constexpr int kGlDstColor = 774;
inline constexpr int kGlSrcAlpha = 770;
inline constexpr int kGlOneMinusSrcAlpha = 771;

// (source alpha, one) and (one, one) add light; (destination colour, zero) multiplies; every
// other pair, premultiplied (one, one minus source alpha) included, blends by alpha, since our
// textures are not premultiplied.
inline SDL_BlendMode blendModeFor(BlendFunc f) {
    if (f.dst == kGlOne && (f.src == kGlSrcAlpha || f.src == kGlOne))
        return SDL_BLENDMODE_ADD;
    if (f.src == kGlDstColor && f.dst == kGlZero)
        return SDL_BLENDMODE_MOD;
    return SDL_BLENDMODE_BLEND;
}

}  // namespace engine::sdl
