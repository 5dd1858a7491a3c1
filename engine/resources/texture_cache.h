#pragma once
// Textures by file name, shared by every sprite that shows them. Dropping a texture from the
// cache never takes it from a sprite that still shows it: the sprite keeps it alive.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/texture.h"

namespace engine {

class TextureCache {
  public:
    explicit TextureCache(std::filesystem::path assetDir);
    // The texture of an asset file; null (with one log line per name) when it is missing or broken.
    std::shared_ptr<Texture> load(const std::string& name);
    // A texture from image bytes in memory (embedded particle textures), kept under `key`.
    std::shared_ptr<Texture> addEncoded(const std::string& key, std::vector<std::uint8_t> bytes);
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    // Drops every texture from the cache; textures shown by sprites stay alive with them.
    void removeAllTextures();
    // Bytes of pixel data of the textures the cache holds (4 bytes a pixel).
    std::size_t bytesHeld() const;
    std::size_t count() const { return textures_.size(); }
    bool contains(const std::string& name) const { return textures_.count(name) != 0; }
    // Forgets the renderer's copies (the rendering context was lost); they are made again on use.
    void releaseGpuCopies();
    const std::filesystem::path& assetDir() const { return assetDir_; }
    std::filesystem::path pathOf(const std::string& name) const { return assetDir_ / name; }

  private:
    void keep(const std::shared_ptr<Texture>& texture);
    void forgetDeadTextures();
    void reportBroken(const std::string& name, const std::string& reason);

    std::filesystem::path assetDir_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> reportedMissing_;
    // Every texture ever handed out and still alive, so a lost context reaches them all.
    std::vector<std::weak_ptr<Texture>> issued_;
};

}  // namespace engine
