// Paths in design points. Each adds a closed sub-path to the context's current path, so that
// shapes can be combined before one fill or stroke.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

namespace tumblekin::pack {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
    // The same rectangle with `by` taken off every side.
    Rect inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

// Adds a shape to a context's path; shapes are passed to the painting helpers this way so that
// they can draw the same outline several times (shadow, fill, rim, outline).
using PathFn = std::function<void(cairo_t*)>;

void roundedRect(cairo_t* cr, Rect rect, double radius);
void circle(cairo_t* cr, Point centre, double radius);
void ellipse(cairo_t* cr, Point centre, double radiusX, double radiusY);
// A star of `points` points, the first pointing up.
void star(cairo_t* cr, Point centre, double outerRadius, double innerRadius, int points = 5);
// A heart whose bounding box is centred on centre, size wide.
void heart(cairo_t* cr, Point centre, double size);
// A cloud of overlapping circles: the classic five-blob cloud, width about 210 x scale.
void cloudShape(cairo_t* cr, Point centre, double scale);
void polygon(cairo_t* cr, const std::vector<Point>& points);
// A closed smooth outline through the points (Catmull-Rom turned into Bezier curves).
void smoothClosed(cairo_t* cr, const std::vector<Point>& points);

}  // namespace tumblekin::pack
