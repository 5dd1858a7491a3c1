// The game's furniture in one candy style: glossy buttons that stand on a darker base, panels
// with a coloured rim and a dotted seam, ribbons, gauge bars, round plates and stars.
#pragma once

#include <cairo.h>

#include <optional>

#include "colour.h"
#include "icons.h"
#include "paths.h"

namespace tumblekin::pack {

struct ButtonStyle {
    double radius = -1;  // corner radius; -1: a fifth of the shorter side
    double depth = 8;    // the darker base below the face
    bool shadow = true;
};

// A glossy rounded button filling box (its base included). Returns the face's rectangle, where
// the icon or picture goes.
Rect candyButton(cairo_t* cr, Rect box, Colour colour, const ButtonStyle& style = {});

// A round glossy button filling the square box, with an icon on its face.
void roundIconButton(cairo_t* cr, Rect box, Colour colour, Icon icon);

struct PanelStyle {
    Colour rim = palette::orange;
    Colour paper = hex("#fffaf0");
    double radius = 40;
    double rimWidth = 14;
    bool seam = true;  // the dotted line inside the rim
    bool shadow = true;
};

// A framed panel filling box (its shadow kept inside box). Returns the paper's rectangle.
Rect panel(cairo_t* cr, Rect box, const PanelStyle& style = {});

// A ribbon banner: a candy bar with folded tails, centred on centre.
void ribbon(cairo_t* cr, Point centre, double width, double height, Colour colour);

// A round gauge track: a dark translucent pill with a white rim.
void gaugeTrack(cairo_t* cr, Rect box);
// A gauge fill: a glossy pill of colour.
void gaugeFill(cairo_t* cr, Rect box, Colour colour);

// A round plate (coin-like disc) in colour, with rim and gloss.
void roundPlate(cairo_t* cr, Point centre, double radius, Colour colour);

// A five-pointed star, filled (gold) or empty (a soft dent).
void starBadge(cairo_t* cr, Point centre, double radius, bool filled);

}  // namespace tumblekin::pack
