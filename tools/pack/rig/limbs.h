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

// The angles that put the end of a two-bone limb (lengths `upper`, `lower`) at `offset` from its
// root, in the angles of `direction` with side +1: the root's angle and the middle joint's bend.
// `bend` +1 puts the middle joint towards bigger angles, -1 towards smaller ones. A target out of
// reach gets the limb stretched (or folded) towards it.
struct TwoBones {
    double root = 0, middle = 0;
};
TwoBones solveTwoBones(Point offset, double upper, double lower, int bend);

// A round limb through the points: an outline, the fill, a light stripe for roundness.
void limb(cairo_t* cr, const std::vector<Point>& points, double width, Colour colour);
void hand(cairo_t* cr, Point at, double radius, Colour colour);
// A sneaker under an ankle, pointing `side` (+1 right, -1 left), turned by `tilt` degrees.
void shoe(cairo_t* cr, Point ankle, double side, double tilt, Colour colour);

}  // namespace tumblekin::pack::rig
