#pragma once
// Textures by file name, shared by every sprite that shows them. Dropping a texture from the
// cache never takes it from a sprite that still shows it: the sprite keeps it alive.
//
// The textures alive at once may take a budget of decoded bytes (4 a pixel, whether or not a
// renderer has decoded them yet). A texture that would pass it first drops the textures nothing
// but the cache holds; if it still does not fit, it is refused like a broken file, with one log
// line.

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
    // 256 MB: a phone of 2 GB lets a game in front take about 512 MB before it is killed, and its
    // textures share that memory (graphics memory is the phone's memory). The pack's 689
    // pictures take 177 MB decoded all together, and a scene a small part of it, so this leaves
    // room for pictures drawn at twice the size; one 8192 x 8192 picture alone fills it.
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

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
    // Bytes of pixel data of every texture alive, held by the cache or only by sprites.
    std::size_t bytesAlive();
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t budget() const { return budget_; }
    std::size_t count() const { return textures_.size(); }
    bool contains(const std::string& name) const { return textures_.count(name) != 0; }
    // Forgets the renderer's copies (the rendering context was lost); they are made again on use.
    void releaseGpuCopies();
    const std::filesystem::path& assetDir() const { return assetDir_; }
    std::filesystem::path pathOf(const std::string& name) const { return assetDir_ / name; }

  private:
    // The texture, kept, if its pixels fit in the budget; else null, reported.
    std::shared_ptr<Texture> admit(std::shared_ptr<Texture> texture);
    bool fitsInBudget(std::size_t bytes);
    void keep(const std::shared_ptr<Texture>& texture);
    void forgetDeadTextures();
    void reportBroken(const std::string& name, const std::string& reason);

    std::filesystem::path assetDir_;
    std::size_t budget_ = kDefaultBudget;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> reportedMissing_;
    // Every texture ever handed out and still alive, so a lost context reaches them all.
    std::vector<std::weak_ptr<Texture>> issued_;
};

}  // namespace engine
