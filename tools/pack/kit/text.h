// Words on pictures, in the pack's rounded font (Fredoka Bold): a light fill in a thick dark
// outline with a soft drop below, the way the hub's activity labels read. Words are used only
// where a word helps a child's parent; the game's own labels draw the translated texts.
#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <string_view>

#include "colour.h"
#include "paths.h"

namespace tumblekin::pack {

// One font file opened through FreeType for cairo; hinting is off so that a picture drawn at
// another scale is the same drawing.
class Typeface {
  public:
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool usable() const { return face_ != nullptr; }
    // Sets the font, its size and unhinted options on the context.
    void use(cairo_t* cr, double size) const;

  private:
    FT_Library library_ = nullptr;
    cairo_font_face_t* face_ = nullptr;
};

enum class Align { Left, Centre, Right };

struct LabelStyle {
    double size = 32;
    Colour fill = palette::white;
    Colour outline = palette::ink;
    double outlineWidth = 6;  // 0: no outline
    Align align = Align::Centre;
};

// Writes text with its middle (x-height centre) on y.
void label(cairo_t* cr, const Typeface& font, std::string_view text, Point at,
           const LabelStyle& style);

// The advance width of text at a size, in points.
double labelWidth(cairo_t* cr, const Typeface& font, std::string_view text, double size);

}  // namespace tumblekin::pack
