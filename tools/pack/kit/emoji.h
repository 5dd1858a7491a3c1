// Objects from Fluent Emoji (flat style), kept as SVG files in the repository
// (tools/pack/art/emoji/) and drawn by librsvg straight into the picture, so that they stay
// vector-sharp at any scale. A sticker is an emoji with a white die-cut border and a soft
// shadow, for busy ground.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "paths.h"

typedef struct _RsvgHandle RsvgHandle;

namespace tumblekin::pack {

class EmojiBook {
  public:
    explicit EmojiBook(std::filesystem::path folder);
    ~EmojiBook();
    EmojiBook(const EmojiBook&) = delete;
    EmojiBook& operator=(const EmojiBook&) = delete;

    // Draws the emoji in the square of `size` points centred on centre. False (drawing nothing)
    // when the folder has no such emoji or its SVG does not parse.
    bool draw(cairo_t* cr, std::string_view name, Point centre, double size);
    bool has(std::string_view name);

    // The emoji drawn so far, for the credits.
    const std::set<std::string>& used() const { return used_; }

  private:
    RsvgHandle* handle(std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, RsvgHandle*, std::less<>> handles_;  // null: tried and failed
    std::set<std::string> used_;
};

struct StickerStyle {
    double border = 5;  // the white border's width in points
    bool shadow = true;
    double shadowAlpha = 0.3;
};

// An emoji with a soft contact shadow below (no border).
bool emoji(cairo_t* cr, EmojiBook& book, std::string_view name, Point centre, double size,
           bool shadow = true);
// An emoji with a white die-cut border and a soft shadow.
bool sticker(cairo_t* cr, EmojiBook& book, std::string_view name, Point centre, double size,
             const StickerStyle& style = {});

}  // namespace tumblekin::pack
