// Drawing pieces the front and side views share: round limbs with an outline and a light
// stripe, hands, sneakers.
#pragma once

#include <cairo.h>

#include <vector>

#include "kit/colour.h"
#include "kit/paths.h"

namespace tumblekin::pack::rig {

inline constexpr double kLine = 4.5;  // the rig's outline width, rig units

// The unit vector of a limb angle (0 down, 90 to `side`, 180 up); side is +1 or -1.
Point direction(double degrees, double side = 1);
Point along(Point from, double degrees, double length, double side = 1);

// A round limb through the points: an outline, the fill, a light stripe for roundness.
void limb(cairo_t* cr, const std::vector<Point>& points, double width, Colour colour);
void hand(cairo_t* cr, Point at, double radius, Colour colour);
// A sneaker under an ankle, pointing `side` (+1 right, -1 left), turned by `tilt` degrees.
void shoe(cairo_t* cr, Point ankle, double side, double tilt, Colour colour);

}  // namespace tumblekin::pack::rig
