// Colours of the pack's style: one palette, and the darker and lighter shades every shape is
// made of (outlines are the fill darkened towards the ink colour, highlights lightened to white).
#pragma once

#include <cairo.h>

#include <string_view>

namespace tumblekin::pack {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" (or "rrggbb"); a malformed text gives magenta, loud enough to be noticed on a sheet.
Colour hex(std::string_view text, double alpha = 1.0);
Colour mix(Colour from, Colour to, double t);
Colour withAlpha(Colour colour, double alpha);

void setSource(cairo_t* cr, Colour colour);

// The palette; names say what the colour is for, not only what it is.
namespace palette {
inline const Colour ink = hex("#2a1a3a");  // outlines and faces
inline const Colour white = hex("#ffffff");
inline const Colour skyTop = hex("#5ec8ff");
inline const Colour skyLow = hex("#d6f5ff");
inline const Colour grass = hex("#7ed957");
inline const Colour grassDark = hex("#4fb83a");
inline const Colour sun = hex("#ffd23f");
inline const Colour coral = hex("#ff7a59");
inline const Colour pink = hex("#ff7eb6");
inline const Colour purple = hex("#9b7bff");
inline const Colour blue = hex("#45a7ff");
inline const Colour teal = hex("#2fc7b5");
inline const Colour orange = hex("#ffa62b");
inline const Colour green = hex("#5dcc4a");
inline const Colour red = hex("#ff5a5f");
inline const Colour yellow = hex("#ffc93c");
inline const Colour cream = hex("#fff6e5");
inline const Colour wood = hex("#c9834a");
}  // namespace palette

// Towards the ink colour (the outline of a fill is darker(fill, 0.55)).
inline Colour darker(Colour colour, double t = 0.3) {
    return mix(colour, palette::ink, t);
}
// Towards white.
inline Colour lighter(Colour colour, double t = 0.3) {
    return mix(colour, palette::white, t);
}

}  // namespace tumblekin::pack
