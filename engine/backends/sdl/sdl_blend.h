#pragma once
// The engine's three blend modes as SDL's fixed modes.

#include <SDL.h>

#include "engine/render/blend_mode.h"

namespace engine::sdl {

inline SDL_BlendMode blendModeFor(BlendFunc f) {
    switch (blendModeOf(f)) {
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace engine::sdl
