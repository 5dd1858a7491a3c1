#include "engine/backends/sdl/sdl_text_cache.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine::sdl {

namespace {

// Past this many distinct texts (a label counting every frame) the cache starts again.
constexpr std::size_t kMaxTexts = 512;

int pointSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;  // counted by SDL2_ttf, so every cache may call it
    if (!ttfReady_)
        SDL_Log("fonts are not available: %s", TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
    clearTexts();
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (ttfReady_)
        TTF_Quit();
}

void SdlTextCache::clearTexts() {
    for (auto& [key, text] : texts_)
        SDL_DestroyTexture(text.texture);
    texts_.clear();
}

TTF_Font* SdlTextCache::font(const std::filesystem::path& file, float size) {
    if (!ttfReady_ || file.empty())
        return nullptr;
    auto key = std::make_pair(file.string(), pointSize(size));
    auto found = fonts_.find(key);
    if (found != fonts_.end())
        return found->second;
    TTF_Font* opened = TTF_OpenFont(key.first.c_str(), key.second);
    if (opened == nullptr) {
        SDL_Log("cannot open font %s: %s", key.first.c_str(), TTF_GetError());
    } else {
        TTF_SetFontWrappedAlign(opened, TTF_WRAPPED_ALIGN_CENTER);
    }
    fonts_[key] = opened;  // a font that failed is not tried again
    return opened;
}

const SdlTextCache::Text* SdlTextCache::text(const std::string& text,
                                             const std::filesystem::path& fontFile, float size) {
    if (text.empty())
        return nullptr;
    TextKey key{fontFile.string(), pointSize(size), text};
    auto found = texts_.find(key);
    if (found != texts_.end())
        return found->second.texture ? &found->second : nullptr;
    TTF_Font* f = font(fontFile, size);
    if (f == nullptr)
        return nullptr;
    if (texts_.size() >= kMaxTexts)
        clearTexts();

    // Wrap length 0 breaks lines at '\n' only.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, 0);
    Text made;
    if (surface != nullptr) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        made.width = surface->w;
        made.height = surface->h;
        SDL_FreeSurface(surface);
        if (made.texture)
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    auto& slot = texts_[key] = made;
    return slot.texture ? &slot : nullptr;
}

std::optional<Size> SdlTextCache::measure(const std::string& text,
                                          const std::filesystem::path& fontFile, float size) {
    TTF_Font* f = font(fontFile, size);
    if (f == nullptr)
        return std::nullopt;
    int widest = 0, lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        ++lines;
    }
    lines = std::max(lines, 1);
    int height = TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f);
    return Size{static_cast<float>(widest), static_cast<float>(height)};
}

}  // namespace engine::sdl
