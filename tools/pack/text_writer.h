// Writes short texts (file names, frame numbers) onto a canvas with SDL_ttf, shrinking and
// wrapping them to fit a box.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "canvas.h"

namespace tumblekin::placeholder {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

class TextWriter {
  public:
    explicit TextWriter(std::filesystem::path fontFile);

    // Writes text centred in box, as large as fits (at most maxSize points), breaking lines at
    // '_', '-' and blanks; dark outline around light fill for legibility on any colour. Writes
    // nothing when the text cannot be read at the smallest size.
    void writeCentred(Canvas& canvas, std::string_view text, Box box, int maxSize, Colour fill,
                      Colour outlineColour);

    // False when the font file could not be opened.
    bool usable();

  private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    TTF_Font* font(int size);
    std::string layout(std::string_view text, int size, int maxWidth);
    void blitText(Canvas& canvas, const std::string& lines, int size, Box box, Colour fill,
                  Colour outlineColour);

    std::filesystem::path fontFile_;
    std::map<int, FontPtr> fonts_;
};

}  // namespace tumblekin::placeholder
