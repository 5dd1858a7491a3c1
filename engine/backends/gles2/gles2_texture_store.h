#pragma once
// The GL copies of the engine's textures for one GLES2 renderer. A copy is decoded from the
// image file (or the in-memory bytes) with libpng on first use and kept in Texture::gpu. When
// the context is lost, invalidate() makes every copy stale: stale copies are never reused and
// never deleted (their names belong to a dead context); each texture is uploaded again on its
// next use. An image that cannot be decoded, or is larger than the context holds, is reported
// once and draws nothing.

#include <GLES2/gl2.h>

#include <memory>
#include <set>
#include <string>

#include "engine/render/image.h"
#include "engine/resources/texture.h"

namespace engine::gles2 {

// Uploads RGBA pixels as a new texture of the current context (clamped; filtered when smooth,
// else the nearest pixel).
GLuint uploadTexture(const Image& image, bool smooth);

class Gles2TextureStore {
  public:
    explicit Gles2TextureStore(bool smooth);
    ~Gles2TextureStore();
    Gles2TextureStore(const Gles2TextureStore&) = delete;
    Gles2TextureStore& operator=(const Gles2TextureStore&) = delete;

    // The GL texture of an engine texture; 0 when its image cannot be decoded.
    GLuint textureFor(const Texture& texture);
    // Every copy made so far is stale (the rendering context was lost).
    void invalidate() { ++owner_->generation; }
    // The largest picture side, in pixels, the context holds (asked of it when the store is made).
    int largestSide() const { return largestSide_; }

    // Who made a copy and in which context: copies outliving their store, or made before the
    // context was lost, are not deleted.
    struct Owner {
        unsigned generation = 0;
    };

  private:
    GLuint decode(const Texture& texture);
    void report(const Texture& texture, const std::string& why);
    std::shared_ptr<Owner> owner_;
    bool smooth_;
    int largestSide_;
    std::set<std::string> reported_;
};

}  // namespace engine::gles2
