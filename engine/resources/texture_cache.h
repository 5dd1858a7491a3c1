#pragma once
// Textures by file name, shared by every sprite that shows them. Dropping a texture from the
// cache never takes it from a sprite that still shows it: the sprite keeps it alive.
//
// The textures alive at once may take a budget of decoded bytes (4 a pixel, whether or not a
// renderer has decoded them yet). A texture that would pass it first drops the textures nothing
// but the cache holds; if it still does not fit, it is refused like a broken file, with one log
// line.
//
// Pictures may also be drawn at twice the resolution, in the folder "2x/" of the asset folder
// under the same names. At picture scale 2 the cache loads those, with the same size in design
// points and twice the pixels; it falls back to the picture of the asset folder itself (scale 1)
// when the 2x one is missing or broken, larger than the renderer can hold, or would pass the
// budget, with one log line each.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/image_file.h"  // kMaxImageSide
#include "engine/resources/picture_scale.h"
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
    // The scale pictures load at from now on: 1, or 2 for the 2x pictures (others are taken to
    // the nearest of the two). Textures loaded at another scale are dropped from the
    // cache (sprites keep theirs), so the next load of a name gets the new scale. Without a 2x
    // folder the scale stays 1, with one log line.
    void setPictureScale(int scale);
    int pictureScale() const { return scale_; }
    // The largest side, in pixels, the renderer holds: larger 2x pictures load at 1x instead.
    void setLargestSide(int pixels) { largestSide_ = pixels; }
    std::size_t count() const { return textures_.size(); }
    bool contains(const std::string& name) const { return textures_.count(name) != 0; }
    // Forgets the renderer's copies (the rendering context was lost); they are made again on use.
    void releaseGpuCopies();
    const std::filesystem::path& assetDir() const { return assetDir_; }
    std::filesystem::path pathOf(const std::string& name) const { return assetDir_ / name; }
    // The folder of the pictures drawn at a scale ("2x" in the asset folder for 2).
    std::filesystem::path scaledFolder(int scale) const { return assetDir_ / pictureFolder(scale); }
    // Whether the asset folder has the picture, at the picture scale or at 1x.
    bool hasPicture(const std::string& name) const;

  private:
    // The 2x picture of a name, kept; null (said once, unless the folder lacks it silently)
    // when it cannot be shown, so that the 1x picture is loaded instead.
    std::shared_ptr<Texture> loadScaled(const std::string& name);
    void reportFallback(const std::string& name, const std::string& reason);
    // The texture, kept, if its pixels fit in the budget; else null, reported.
    std::shared_ptr<Texture> admit(std::shared_ptr<Texture> texture);
    bool fitsInBudget(std::size_t bytes);
    void keep(const std::shared_ptr<Texture>& texture);
    void forgetDeadTextures();
    void reportBroken(const std::string& name, const std::string& reason);

    std::filesystem::path assetDir_;
    std::size_t budget_ = kDefaultBudget;
    int scale_ = 1;
    int largestSide_ = kMaxImageSide;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> reportedMissing_;
    std::set<std::string> reportedFallbacks_;
    // Every texture ever handed out and still alive, so a lost context reaches them all.
    std::vector<std::weak_ptr<Texture>> issued_;
};

}  // namespace engine
