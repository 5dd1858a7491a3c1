// Pieces the care scenes' pictures share (feeding, juice making, medicine): the card a panel
// thumbnail sits on, and the see-through glass look of the blender bowl and the glasses.
#pragma once

#include <cairo.h>

#include "kit/colour.h"
#include "kit/paths.h"

namespace tumblekin::pack {

// A white rounded card with a coloured rim and a soft shadow, filling box; returns the card's
// face, where the thumbnail's object goes.
Rect thumbnailCard(cairo_t* cr, Rect box, Colour rim);

// Glass: a faint blue-white body, a darker edge and two white streaks of light.
inline const Colour kGlassEdge = hex("#7fb4d8");
inline const Colour kGlassBody = hex("#dff2ff", 0.28);
// Fills a glass shape with its faint body; the edge and the streaks are the caller's, who knows
// the shape.
void fillGlass(cairo_t* cr, const PathFn& shape);
// A vertical streak of light from (x, top) to (x, bottom) (clip to the glass first).
void glassStreak(cairo_t* cr, double x, double top, double bottom, double width,
                 double alpha = 0.75);

}  // namespace tumblekin::pack
