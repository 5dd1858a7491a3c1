#include "engine/backends/sdl/sdl_texture_store.h"

#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/render/gpu_copy.h"
#include "engine/services/log.h"

namespace engine::sdl {

namespace {

// What Texture::gpu holds.
struct GpuCopy {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<SdlTextureStore::Owner> owner;
    unsigned generation = 0;

    ~GpuCopy() {
        // A texture dies with its SDL renderer; destroying it again after that would be a fault.
        if (texture != nullptr && !owner.expired())
            SDL_DestroyTexture(texture);
    }
};

void report(const Texture& texture, const char* why) {
    engine::warn("cannot decode image %s: %s", texture.name.c_str(), why);
}

}  // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer, bool smooth)
    : owner_(std::make_shared<Owner>(Owner{renderer, 0})), smooth_(smooth) {}

SdlTextureStore::~SdlTextureStore() = default;

SDL_Texture* SdlTextureStore::textureFor(const Texture& texture) {
    return cachedGpuCopy<GpuCopy>(texture, owner_, [&] { return decode(texture); });
}

SDL_Texture* SdlTextureStore::decode(const Texture& texture) const {
    SDL_Surface* surface = nullptr;
    if (!texture.encoded.empty()) {
        SDL_RWops* bytes =
            SDL_RWFromConstMem(texture.encoded.data(), static_cast<int>(texture.encoded.size()));
        surface = IMG_Load_RW(bytes, 1);
    } else if (!texture.path.empty()) {
        surface = IMG_Load(texture.path.c_str());
    }
    if (surface == nullptr) {
        report(texture,
               texture.path.empty() && texture.encoded.empty() ? "no image data" : IMG_GetError());
        return nullptr;
    }
    SDL_Texture* made = SDL_CreateTextureFromSurface(owner_->renderer, surface);
    SDL_FreeSurface(surface);
    if (made == nullptr) {
        report(texture, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return made;
}

}  // namespace engine::sdl
