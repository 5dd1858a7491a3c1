/*
 * Makes SDL textures from the engine's images and ties each to the store that made it. textureFor
 * goes through cachedGpuCopy, handing it decode() as the way to make a copy, and decode() checks
 * the size, decodes, uploads and sets the drawing modes. The shared Owner links the two sides:
 * copies hold it weakly, and its generation number goes up when the context is lost.
 */
#include "engine/backends/sdl/sdl_texture_store.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/render/gpu_copy.h"
#include "engine/resources/png_codec.h"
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

void report(const Texture& texture, const std::string& why) {
    engine::warn("cannot decode image %s: %s", texture.name.c_str(), why.c_str());
}

// The largest side the renderer takes; SDL's software renderer names none.
int largestSide(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // If the renderer cannot be queried, the engine's own image limit applies alone.
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return kMaxImageSide;
    int side = std::min(info.max_texture_width, info.max_texture_height);
    return side > 0 ? std::min(side, kMaxImageSide) : kMaxImageSide;
}

}  // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer, bool smooth)
    : owner_(std::make_shared<Owner>(Owner{renderer, 0})),
      smooth_(smooth),
      largestSide_(largestSide(renderer)) {}

// Releasing owner_ expires the weak pointers in the copies; from then on they leave their textures
// to the renderer.
SdlTextureStore::~SdlTextureStore() = default;

SDL_Texture* SdlTextureStore::textureFor(const Texture& texture) {
    return cachedGpuCopy<GpuCopy>(texture, owner_, [&] { return decode(texture); });
}

SDL_Texture* SdlTextureStore::decode(const Texture& texture) const {
    // Refused before decoding: the pixels could never be uploaded.
    if (texture.size.width > largestSide_ || texture.size.height > largestSide_) {
        report(texture, "larger than the " + std::to_string(largestSide_) + " x " +
                            std::to_string(largestSide_) + " pixels this renderer holds");
        return nullptr;
    }
    std::string why;
    std::optional<Image> image = decodeTexture(texture, &why);
    if (!image) {
        report(texture, why);
        return nullptr;
    }
    SDL_Texture* made = SDL_CreateTexture(owner_->renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    // The last argument is the length of a row in bytes, four per pixel: 256 pixels make 1024. A
    // nonzero result means the upload failed.
    if (made == nullptr || SDL_UpdateTexture(made, nullptr, image->rgba.data(), image->width * 4)) {
        // The error is read before the texture is destroyed, as a further SDL call could replace
        // it.
        report(texture, SDL_GetError());
        if (made != nullptr)
            SDL_DestroyTexture(made);
        return nullptr;
    }
    // Textures from SDL_CreateTexture start without blending, which would draw transparent pixels
    // as solid.
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return made;
}

}  // namespace engine::sdl
