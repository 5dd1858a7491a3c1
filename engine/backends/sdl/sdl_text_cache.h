#pragma once
// Text for the SDL renderer through SDL2_ttf: fonts opened once per file and size, and the
// texture of each text kept until the cache is cleared (labels rarely change, and the same
// text is drawn every frame). Texts are rendered white and tinted when drawn; lines split at
// '\n' are centred on each other.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/math.h"

namespace engine::sdl {

class SdlTextCache {
  public:
    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // The texture of a text; null for empty text or a font that cannot be opened.
    const Text* text(const std::string& text, const std::filesystem::path& font, float size);
    // The size the text takes in the font, without making a texture.
    std::optional<Size> measure(const std::string& text, const std::filesystem::path& font,
                                float size);
    // Drops every text texture (the rendering context was lost); fonts stay open.
    void clearTexts();

  private:
    TTF_Font* font(const std::filesystem::path& file, float size);
    using TextKey = std::tuple<std::string, int, std::string>;
    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<TextKey, Text> texts_;
};

}  // namespace engine::sdl
