/*
 * Draws straight and curved arrows with cairo. Both public functions work out where the shaft ends
 * and where the head points, then hand two path builders to paintTwice, which strokes the shaft
 * and fills the head, first in the edge colour and then in the fill colour.
 */
#include "arrows.h"

#include <cmath>
#include <numbers>

#include "cairo_handles.h"

namespace tumblekin::pack {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The head: a triangle at tip pointing along `angle` (radians).
void arrowHead(cairo_t* cr, Point tip, double angle, double size) {
    // Size 10 gives a head 11 long and 17 wide.
    const double back = size * 1.1;
    const Point base{tip.x - back * std::cos(angle), tip.y - back * std::sin(angle)};
    const Point side{-std::sin(angle) * size * 0.85, std::cos(angle) * size * 0.85};
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, base.x + side.x, base.y + side.y);
    cairo_line_to(cr, base.x - side.x, base.y - side.y);
    cairo_close_path(cr);
}

void paintTwice(cairo_t* cr, const ArrowStyle& style, const PathFn& shaft, const PathFn& head) {
    // The wider edge pass must come first, as the fill pass covers its middle. The 5 extra units
    // leave a border of 2.5 around both shaft and head.
    for (const bool edge : {true, false}) {
        const double extra = edge ? 5 : 0;
        cairo_new_path(cr);
        shaft(cr);
        cairo_set_line_width(cr, style.width + extra);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setSource(cr, edge ? style.edge : style.fill);
        cairo_stroke(cr);
        cairo_new_path(cr);
        head(cr);
        cairo_set_line_width(cr, extra + 0.01);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
}

}  // namespace

void straightArrow(cairo_t* cr, Point from, Point to, const ArrowStyle& style) {
    const double angle = std::atan2(to.y - from.y, to.x - from.x);
    const double head = style.width * 1.6;
    // The shaft stops 1.6 widths before the tip, while the head reaches back 1.76, so they overlap
    // without a gap.
    const Point shaftEnd{to.x - head * std::cos(angle), to.y - head * std::sin(angle)};
    SavedState state(cr);
    paintTwice(
        cr, style,
        [&](cairo_t* c) {
            cairo_move_to(c, from.x, from.y);
            cairo_line_to(c, shaftEnd.x, shaftEnd.y);
        },
        [&](cairo_t* c) { arrowHead(c, to, angle, head); });
}

void curvedArrow(cairo_t* cr, Point centre, double radius, double startDegrees, double endDegrees,
                 const ArrowStyle& style) {
    const bool clockwise = endDegrees > startDegrees;
    const double head = style.width * 1.6;
    // Arc length over radius, in degrees: a head of 16 on radius 100 takes about 9.2. The radius
    // must not be zero.
    const double headArc = head / radius * 180 / std::numbers::pi * (clockwise ? 1 : -1);
    const double shaftEnd = endDegrees - headArc;
    const double end = radians(endDegrees);
    const Point tip{centre.x + radius * std::cos(end), centre.y + radius * std::sin(end)};
    // A quarter turn from the radius, towards the direction of travel.
    const double tangent = end + (clockwise ? 1 : -1) * std::numbers::pi / 2;
    SavedState state(cr);
    paintTwice(
        cr, style,
        [&](cairo_t* c) {
            // cairo_arc runs towards growing angles, so falling ones need the negative variant.
            if (clockwise) {
                cairo_arc(c, centre.x, centre.y, radius, radians(startDegrees), radians(shaftEnd));
            } else {
                cairo_arc_negative(c, centre.x, centre.y, radius, radians(startDegrees),
                                   radians(shaftEnd));
            }
        },
        [&](cairo_t* c) { arrowHead(c, tip, tangent, head); });
}

}  // namespace tumblekin::pack
