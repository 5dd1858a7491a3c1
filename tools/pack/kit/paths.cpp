/*
 * Appends closed outlines to a cairo path, built from straight edges, arcs and Bezier curves. No
 * function here clears the path, sets a source, fills or strokes, so the caller starts a fresh
 * path first and paints afterwards. cloudShape gets its blobs from circle, and smoothClosed hands
 * over to polygon when there are too few points to curve through.
 */
#include "paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tumblekin::pack {

namespace {
constexpr double kPi = std::numbers::pi;
}

void roundedRect(cairo_t* cr, Rect rect, double radius) {
    // A radius above half the shorter side is cut down to it, so that the corner arcs meet instead
    // of crossing: a 100 by 40 rectangle asked for 26 gets 20 and becomes a pill.
    const double r = std::min({radius, rect.width / 2, rect.height / 2});
    // Without a new sub-path, cairo_arc would draw a line from the path's last point to the start
    // of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, rect.right() - r, rect.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, rect.right() - r, rect.bottom() - r, r, 0, kPi / 2);
    cairo_arc(cr, rect.x + r, rect.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(cr, rect.x + r, rect.y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, Point centre, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, Point centre, double radiusX, double radiusY) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    // A unit circle is stretched by the matrix, so both radii must be nonzero: cairo rejects a
    // zero scale. Restoring the matrix keeps the path, and a later stroke then has an even width.
    cairo_scale(cr, radiusX, radiusY);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void star(cairo_t* cr, Point centre, double outerRadius, double innerRadius, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the two radii, half a point apart: with 5 points the step is
        // 36 degrees, starting at -90, which is up because y grows downwards.
        const double angle = -kPi / 2 + i * kPi / points;
        const double r = i % 2 == 0 ? outerRadius : innerRadius;
        cairo_line_to(cr, centre.x + r * std::cos(angle), centre.y + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, Point c, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, c.y + 0.85 * s);
    cairo_curve_to(cr, c.x - 0.2 * s, c.y + 0.62 * s, c.x - s, c.y + 0.2 * s, c.x - s,
                   c.y - 0.3 * s);
    cairo_curve_to(cr, c.x - s, c.y - 0.78 * s, c.x - 0.45 * s, c.y - 0.95 * s, c.x, c.y - 0.5 * s);
    cairo_curve_to(cr, c.x + 0.45 * s, c.y - 0.95 * s, c.x + s, c.y - 0.78 * s, c.x + s,
                   c.y - 0.3 * s);
    cairo_curve_to(cr, c.x + s, c.y + 0.2 * s, c.x + 0.2 * s, c.y + 0.62 * s, c.x, c.y + 0.85 * s);
    cairo_close_path(cr);
}

void cloudShape(cairo_t* cr, Point c, double scale) {
    struct Blob {
        double x, y, r;
    };
    constexpr Blob kBlobs[] = {
        {-56, 14, 34}, {-20, -10, 44}, {26, -4, 40}, {62, 16, 30}, {0, 18, 38}};
    // The circles all turn the same way, so cairo's default winding rule fills their overlaps
    // solid; the even-odd rule would leave holes.
    for (const Blob& blob : kBlobs) {
        circle(cr, {c.x + blob.x * scale, c.y + blob.y * scale}, blob.r * scale);
    }
}

void polygon(cairo_t* cr, const std::vector<Point>& points) {
    if (points.empty()) {
        return;
    }
    cairo_new_sub_path(cr);
    for (const Point& p : points) {
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

void smoothClosed(cairo_t* cr, const std::vector<Point>& points) {
    const std::size_t n = points.size();
    if (n < 3) {
        polygon(cr, points);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before taking 1 keeps the unsigned index from wrapping below zero: for i = 0
        // and n = 4 this gives 3, the last point.
        const Point& p0 = points[(i + n - 1) % n];
        const Point& p1 = points[i];
        const Point& p2 = points[(i + 1) % n];
        const Point& p3 = points[(i + 2) % n];
        // The curve leaves p1 parallel to the line from p0 to p2, and the curve before it arrives
        // in that same direction, so the outline has no corner at the points.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

}  // namespace tumblekin::pack
