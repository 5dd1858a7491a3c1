#include "engine/backends/gles2/gles2_texture_store.h"

#include <algorithm>

#include "engine/render/gpu_copy.h"
#include "engine/resources/png_codec.h"
#include "engine/services/log.h"

namespace engine::gles2 {

namespace {

// What Texture::gpu holds.
struct GpuCopy {
    GLuint texture = 0;
    std::weak_ptr<Gles2TextureStore::Owner> owner;
    unsigned generation = 0;

    ~GpuCopy() {
        // Only a copy of the living context may be deleted: a dead context's names may already
        // belong to someone else's texture in the new one.
        auto alive = owner.lock();
        if (texture != 0 && alive && alive->generation == generation)
            glDeleteTextures(1, &texture);
    }
};

// The context's largest texture side, within the engine's own limit; the engine's limit when
// no context answers.
int contextLargestSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side > 0 ? std::min(static_cast<int>(side), kMaxImageSide) : kMaxImageSide;
}

}  // namespace

GLuint uploadTexture(const Image& image, bool smooth) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    return name;
}

Gles2TextureStore::Gles2TextureStore(bool smooth)
    : owner_(std::make_shared<Owner>()), smooth_(smooth), largestSide_(contextLargestSide()) {}

Gles2TextureStore::~Gles2TextureStore() = default;

GLuint Gles2TextureStore::textureFor(const Texture& texture) {
    return cachedGpuCopy<GpuCopy>(texture, owner_, [&] { return decode(texture); });
}

GLuint Gles2TextureStore::decode(const Texture& texture) {
    // Refused before decoding: the context would not take the pixels.
    if (const std::string tooLarge = tooLargeFor(texture, largestSide_); !tooLarge.empty()) {
        report(texture, tooLarge);
        return 0;
    }
    std::string why;
    std::optional<Image> image = decodeTexture(texture, &why);
    if (!image) {
        report(texture, why);
        return 0;
    }
    return uploadTexture(*image, smooth_);
}

void Gles2TextureStore::report(const Texture& texture, const std::string& why) {
    if (reported_.insert(texture.name).second)
        warn("cannot decode image %s: %s", texture.name.c_str(), why.c_str());
}

}  // namespace engine::gles2
