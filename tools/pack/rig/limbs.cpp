/*
 * Turns limb angles into points, solves the reverse problem for a limb of two bones, and paints
 * limbs, hands and shoes with cairo. The solver's angles use the convention of `direction`, so
 * feeding them back through `along` reaches the target. The painters take finished points and work
 * in whatever frame the caller has set on the context.
 */
#include "limbs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/cairo_handles.h"
#include "kit/paint.h"

namespace tumblekin::pack::rig {

Point direction(double degrees, double side) {
    const double a = degrees * std::numbers::pi / 180;
    return {side * std::sin(a), std::cos(a)};
}

Point along(Point from, double degrees, double length, double side) {
    const Point d = direction(degrees, side);
    return {from.x + d.x * length, from.y + d.y * length};
}

TwoBones solveTwoBones(Point offset, double upper, double lower, int bend) {
    const double toDegrees = 180 / std::numbers::pi;
    // Keeping the distance strictly between folded and stretched gives acos valid arguments and
    // avoids dividing by zero when equal bones get a target on the root.
    const double reachable = std::clamp(std::hypot(offset.x, offset.y),
                                        std::abs(upper - lower) + 1e-6, upper + lower - 1e-6);
    // x comes first because angles start at down, not right: (0, 1) gives 0 and (1, 0) gives 90.
    const double line = std::atan2(offset.x, offset.y) * toDegrees;
    // The triangle's angles at the root and at the end (law of cosines).
    const double atRoot = std::acos((upper * upper + reachable * reachable - lower * lower) /
                                    (2 * upper * reachable)) *
                          toDegrees;
    const double atEnd = std::acos((lower * lower + reachable * reachable - upper * upper) /
                                   (2 * lower * reachable)) *
                         toDegrees;
    // The middle angle is relative to the upper bone. Bones 30 and 40 with offset (0, 50) give
    // atRoot 53.13 and atEnd 36.87; bend +1 returns 53.13 and -90.
    return {line + bend * atRoot, -bend * (atRoot + atEnd)};
}

namespace {

// Reads points[0] unchecked, so the list must not be empty; limb's size test ensures that.
void strokeThrough(cairo_t* cr, const std::vector<Point>& points, double width, Colour colour,
                   double shift = 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x + shift, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(cr, points[i].x + shift, points[i].y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    setSource(cr, colour);
    cairo_stroke(cr);
}

}  // namespace

void limb(cairo_t* cr, const std::vector<Point>& points, double width, Colour colour) {
    if (points.size() < 2) {
        return;
    }
    // Widest first, so that each stroke leaves a rim of the last: width 30 gives 39, 30, then a
    // 6.6 stripe shifted 5.4 left.
    strokeThrough(cr, points, width + 2 * kLine, darker(colour, 0.55));
    strokeThrough(cr, points, width, colour);
    strokeThrough(cr, points, width * 0.22, withAlpha(palette::white, 0.24), -width * 0.18);
}

void hand(cairo_t* cr, Point at, double radius, Colour colour) {
    Shading shading;
    shading.outline = kLine;
    shading.rimShift = {-radius * 0.15, -radius * 0.2};
    shading.gloss = Rect{at.x - radius * 0.7, at.y - radius * 0.75, radius * 0.8, radius * 0.5};
    fillShaded(
        cr, [&](cairo_t* c) { circle(c, at, radius); }, colour, shading);
}

void shoe(cairo_t* cr, Point ankle, double side, double tilt, Colour colour) {
    SavedState state(cr);
    cairo_translate(cr, ankle.x + side * 10, ankle.y + 12);
    cairo_rotate(cr, tilt * std::numbers::pi / 180);
    const double s = side;
    const auto path = [s](cairo_t* c) {
        cairo_move_to(c, -26 * s, 14);
        cairo_curve_to(c, -30 * s, -14, -6 * s, -24, 8 * s, -20);
        cairo_curve_to(c, 24 * s, -16, 44 * s, -6, 44 * s, 8);
        cairo_curve_to(c, 44 * s, 18, 34 * s, 18, -26 * s, 14);
        cairo_close_path(c);
    };
    Shading shading;
    shading.outline = 0;
    shading.rimShift = {-3 * s, -5};
    // A Rect cannot be mirrored by its sign, so its centre is: -2 for the right shoe, 2 for the
    // left.
    shading.gloss = Rect{-2 * s - 14, -18, 28, 9};
    fillShaded(cr, path, colour, shading);
    {
        SavedState sole(cr);
        clipTo(cr, path);
        cairo_rectangle(cr, -60, 6, 120, 16);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill(cr);
    }
    // Drawn last so that the white sole does not cover it.
    strokeOutline(cr, path, darker(colour, 0.55), kLine);
}

}  // namespace tumblekin::pack::rig
