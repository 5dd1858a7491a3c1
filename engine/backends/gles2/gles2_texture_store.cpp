/*
 * Uploads pictures as GL textures and ties each copy to the store and the context that made it.
 * textureFor() goes through cachedGpuCopy(), giving it decode() as the way to make a copy. The
 * shared Owner carries a generation number that rises when a context is lost, and a copy compares
 * it with its own before deleting its texture.
 */
#include "engine/backends/gles2/gles2_texture_store.h"

#include "engine/render/gpu_copy.h"
#include "engine/resources/png_codec.h"
#include "engine/services/log.h"

namespace engine::gles2 {

namespace {

// What Texture::gpu holds.
struct GpuCopy {
    GLuint texture = 0;
    // Weak, so a copy does not keep the Owner alive: once the store has gone, lock() gives null
    // and nothing is deleted.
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

}  // namespace

GLuint uploadTexture(const Image& image, bool smooth) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // GLES2 samples pictures whose sides are not powers of two only with clamped edges and a
    // filter without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    return name;
}

Gles2TextureStore::Gles2TextureStore(bool smooth)
    : owner_(std::make_shared<Owner>()), smooth_(smooth) {}

Gles2TextureStore::~Gles2TextureStore() = default;

GLuint Gles2TextureStore::textureFor(const Texture& texture) {
    return cachedGpuCopy<GpuCopy>(texture, owner_, [&] { return decode(texture); });
}

GLuint Gles2TextureStore::decode(const Texture& texture) {
    std::string why;
    std::optional<Image> image = decodeTexture(texture, &why);
    if (!image) {
        // insert() tells whether the name is new, so a failing image is logged once however often
        // it is tried.
        if (reported_.insert(texture.name).second)
            warn("cannot decode image %s: %s", texture.name.c_str(), why.c_str());
        return 0;
    }
    return uploadTexture(*image, smooth_);
}

}  // namespace engine::gles2
