/*
 * Loads textures by name, shares them and holds their total pixel size to a budget. Both ways in
 * look for an existing entry, read just the image's size, and pass the new texture through admit,
 * which keeps or refuses it. Two lists carry the state: `textures_` owns what the cache holds,
 * while `issued_` watches weakly everything kept and still alive, including textures the cache has
 * since dropped.
 */
#include "engine/resources/texture_cache.h"

#include <numeric>
#include <string>

#include "engine/resources/image_file.h"
#include "engine/services/log.h"

namespace engine {

namespace {

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    // Half a megabyte is added before dividing so that the result rounds to the nearest: 1.5 MB
    // prints as "2 MB", and anything under 1 MB prints as exact bytes.
    if (bytes >= kMegabyte)
        return std::to_string((bytes + kMegabyte / 2) / kMegabyte) + " MB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

std::shared_ptr<Texture> TextureCache::load(const std::string& name) {
    if (auto found = textures_.find(name); found != textures_.end())
        return found->second;
    std::string reason;
    std::filesystem::path path = pathOf(name);
    std::optional<Size> size = readImageSize(path, &reason);
    // A failure is not cached, so a later call for the same name tries the file again, though only
    // the first failure is logged.
    if (!size) {
        reportBroken(name, reason);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->path = std::move(path);
    texture->size = *size;
    return admit(std::move(texture));
}

std::shared_ptr<Texture> TextureCache::addEncoded(const std::string& key,
                                                  std::vector<std::uint8_t> bytes) {
    // Keys and file names share one map. On a hit the bytes passed in are dropped, even if they
    // differ from those already kept.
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
    return admit(std::move(texture));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference; the weak pointers in `issued_` do not add to it.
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

std::size_t TextureCache::bytesAlive() {
    forgetDeadTextures();
    std::size_t sum = 0;
    for (const auto& weak : issued_) {
        if (auto texture = weak.lock())
            sum += texture->bytes();
    }
    return sum;
}

std::shared_ptr<Texture> TextureCache::admit(std::shared_ptr<Texture> texture) {
    // The new texture is in neither list yet, so its bytes are not already part of bytesAlive when
    // the two are compared.
    const std::size_t bytes = texture->bytes();
    if (!fitsInBudget(bytes)) {
        reportBroken(texture->name, "its " + sizeText(bytes) +
                                        " of pixels would pass the budget of " + sizeText(budget_) +
                                        " for pictures in memory (" + sizeText(bytesAlive()) +
                                        " in use)");
        return nullptr;
    }
    keep(texture);
    return texture;
}

bool TextureCache::fitsInBudget(std::size_t bytes) {
    auto fits = [&] {
        std::size_t alive = bytesAlive();
        // The first test keeps the subtraction from wrapping below zero, since setBudget can lower
        // the budget under what is alive. With a budget of 256 MB and 200 alive, 40 more fit and
        // 60 do not.
        return alive <= budget_ && bytes <= budget_ - alive;
    };
    if (fits())
        return true;
    removeUnusedTextures();  // what nothing shows goes first
    return fits();
}

void TextureCache::releaseGpuCopies() {
    forgetDeadTextures();
    for (const auto& weak : issued_) {
        // Goes through `issued_` rather than the map, so textures held only by sprites lose their
        // stale copies too.
        if (auto texture = weak.lock())
            texture->gpu.reset();
    }
}

void TextureCache::keep(const std::shared_ptr<Texture>& texture) {
    // A name dropped from the map and loaded again becomes a second Texture. If a sprite still
    // shows the first, both are in `issued_` and both count against the budget.
    textures_[texture->name] = texture;
    // Clearing expired entries before each addition stops the list growing with every texture ever
    // loaded.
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
