#pragma once
// Text for the SDL renderer through SDL2_ttf: fonts opened once per file and size, and the
// texture of each text kept until the cache is cleared (labels rarely change, and the same
// text is drawn every frame). A text comes as lines of runs, each run in its own font (the
// engine's font chain); the runs of a line stand side by side on one baseline, and the lines
// are centred on each other. Texts are rendered white and tinted when drawn.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/math.h"
#include "engine/resources/font_lookup.h"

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
    // The texture of a text; null for empty text or fonts that cannot be opened.
    const Text* text(const std::vector<TextLine>& lines, float size);
    // The size the text takes, without making a texture.
    std::optional<Size> measure(const std::vector<TextLine>& lines, float size);
    // Drops every text texture (the rendering context was lost); fonts stay open.
    void clearTexts();

  private:
    struct Layout;
    TTF_Font* font(const std::filesystem::path& file, float size);
    std::optional<Layout> layOut(const std::vector<TextLine>& lines, float size);
    SDL_Surface* render(const Layout& layout);
    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, Text> texts_;
};

}  // namespace engine::sdl
