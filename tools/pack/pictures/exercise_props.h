// The things the character exercises with and on: a soft shadow on the ground, a mat, dumbbells
// and an exercise bike, in the pack's style (thick outline, one highlight).
#pragma once

#include <cairo.h>

#include "kit/colour.h"
#include "kit/paths.h"

namespace tumblekin::pack {

// A soft oval shadow on the ground, centred under what stands there.
void groundShadow(cairo_t* cr, Point centre, double halfWidth, double halfHeight);

// A mat lying on the ground seen a little from above: its top face spans `top`, a thin edge
// below it.
void exerciseMat(cairo_t* cr, Rect top, Colour colour);

// A dumbbell held at `grip`: its bar runs along `degrees` (0 across to the right), `length` long
// with both weights; `plates` is the weights' colour.
void dumbbell(cairo_t* cr, Point grip, double degrees, double length, Colour plates);

// An exercise bike facing right, in rig units of the side view from the rider's hips (the seat
// just under them); `turn` is the crank's angle in degrees, drawn behind the rider except for
// `front` (the near pedal's crank and the handlebar grip, drawn after the rider).
struct BikeShape {
    Point crank = {48, 96};
    double crankRadius = 30;
    Point handlebar = {138, -62};
    Point wheel = {148, 100};
    double wheelRadius = 54;
    double floor = 172;  // the floor's depth below the hips
};
void exerciseBike(cairo_t* cr, const BikeShape& bike, double turn, bool front);
// Where the bike's near (or far, half a turn on) pedal is.
Point pedal(const BikeShape& bike, double turn);

}  // namespace tumblekin::pack
