#include "engine/resources/texture_cache.h"

#include <numeric>

#include "engine/resources/image_file.h"
#include "engine/services/log.h"

namespace engine {

TextureCache::TextureCache(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

std::shared_ptr<Texture> TextureCache::load(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end())
        return found->second;
    std::string reason;
    std::filesystem::path path = pathOf(name);
    std::optional<Size> size = readImageSize(path, &reason);
    if (!size) {
        reportBroken(name, reason);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->path = std::move(path);
    texture->size = *size;
    keep(texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::addEncoded(const std::string& key,
                                                  std::vector<std::uint8_t> bytes) {
    if (auto found = textures_.find(key); found != textures_.end())
        return found->second;
    std::string reason;
    std::optional<Size> size = readImageSize(bytes, &reason);
    if (!size) {
        reportBroken(key, reason);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = key;
    texture->encoded = std::move(bytes);
    texture->size = *size;
    keep(texture);
    return texture;
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

std::size_t TextureCache::bytesHeld() const {
    return std::accumulate(
        textures_.begin(), textures_.end(), std::size_t{0},
        [](std::size_t sum, const auto& entry) { return sum + entry.second->bytes(); });
}

void TextureCache::releaseGpuCopies() {
    forgetDeadTextures();
    for (const auto& weak : issued_) {
        if (auto texture = weak.lock())
            texture->gpu.reset();
    }
}

void TextureCache::keep(const std::shared_ptr<Texture>& texture) {
    textures_[texture->name] = texture;
    forgetDeadTextures();
    issued_.push_back(texture);
}

void TextureCache::forgetDeadTextures() {
    std::erase_if(issued_, [](const std::weak_ptr<Texture>& weak) { return weak.expired(); });
}

void TextureCache::reportBroken(const std::string& name, const std::string& reason) {
    // One line per name, however often the game asks for it.
    if (!reportedMissing_.insert(name).second)
        return;
    warn("texture: cannot load '%s': %s", name.c_str(), reason.c_str());
}

}  // namespace engine
