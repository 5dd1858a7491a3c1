#pragma once
// The SDL copies of the engine's textures for one SDL renderer. A copy is decoded from the image
// file (or the in-memory bytes) by the engine's PNG codec on first use, uploaded, and kept in
// Texture::gpu; invalidate() makes every copy stale, so each is made again on its next use. An
// image that cannot be decoded, or is larger than the renderer holds, is reported once and draws
// nothing.

#include <memory>

#include <SDL.h>

#include "engine/resources/texture.h"

namespace engine::sdl {

class SdlTextureStore {
  public:
    SdlTextureStore(SDL_Renderer* renderer, bool smooth);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // The SDL texture for an engine texture; null when its image cannot be decoded.
    SDL_Texture* textureFor(const Texture& texture);
    // Every copy made so far is stale (the rendering context was lost).
    void invalidate() { ++owner_->generation; }

    // Who made a copy: copies outliving their store (or made by another) are never reused, and
    // never destroyed once the SDL renderer that owns them is gone.
    struct Owner {
        SDL_Renderer* renderer = nullptr;
        unsigned generation = 0;
    };

  private:
    SDL_Texture* decode(const Texture& texture) const;
    std::shared_ptr<Owner> owner_;
    bool smooth_;
    int largestSide_;  // pixels, the renderer's limit
};

}  // namespace engine::sdl
