// Motion arrows: white arrows with a dark edge that show which way something moves (a limb on
// a workout thumbnail, a hint on a pop-up).
#pragma once

#include <cairo.h>

#include "colour.h"
#include "paths.h"

namespace tumblekin::pack {

struct ArrowStyle {
    double width = 8;  // the shaft's thickness, points
    Colour fill = palette::white;
    Colour edge = hex("#3b2a4a");
};

// A straight arrow from `from` to `to`, its head at `to`.
void straightArrow(cairo_t* cr, Point from, Point to, const ArrowStyle& style = {});
// An arrow along a circle's arc from startDegrees to endDegrees (clockwise when end > start,
// 0 = to the right), its head at the end.
void curvedArrow(cairo_t* cr, Point centre, double radius, double startDegrees, double endDegrees,
                 const ArrowStyle& style = {});

}  // namespace tumblekin::pack
