#pragma once
// A renderer keeps its copy of a texture in Texture::gpu. The copy is the renderer's own only while
// that renderer (its owner) made it in the owner's current context (its generation); otherwise —
// first use, another renderer, a lost context — a fresh copy is made and takes the old one's place.

#include <memory>
#include <string>

#include "engine/resources/texture.h"

namespace engine {

// Copy has members `texture`, `owner` (a weak_ptr to Owner) and `generation`; Owner has
// `generation`. `make` returns the new copy's handle and runs before the old copy is let go.
template <class Copy, class Owner, class Make>
auto cachedGpuCopy(const Texture& texture, const std::shared_ptr<Owner>& owner, Make make) {
    auto* copy = static_cast<Copy*>(texture.gpu.get());
    if (copy != nullptr && copy->owner.lock() == owner && copy->generation == owner->generation)
        return copy->texture;
    auto fresh = std::make_shared<Copy>();
    fresh->texture = make();
    fresh->owner = owner;
    fresh->generation = owner->generation;
    texture.gpu = fresh;
    return fresh->texture;
}

// Why a renderer whose textures have at most `largestSide` pixels a side cannot hold the
// texture's picture; empty when it can. Such a picture is refused before it is decoded.
inline std::string tooLargeFor(const Texture& texture, int largestSide) {
    if (texture.pixelWidth() <= largestSide && texture.pixelHeight() <= largestSide)
        return {};
    return "larger than the " + std::to_string(largestSide) + " x " + std::to_string(largestSide) +
           " pixels this renderer holds";
}

}  // namespace engine
