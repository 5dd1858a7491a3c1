// Backgrounds drawn in code, in the palette of the buttons: sky, sun, clouds, hills with trees
// and flowers, grass, and the cosy room of the title and the care scenes.
#pragma once

#include <cairo.h>

#include "colour.h"
#include "paths.h"
#include "studio.h"

namespace tumblekin::pack {

// Fills the box with the day sky (light at the horizon, which is at horizon points down).
void sky(cairo_t* cr, Rect box, double horizon);
// A sun of radius r with a soft glow and rays.
void sun(cairo_t* cr, Point centre, double radius);
// A soft white cloud, about 210 x scale points wide.
void cloud(cairo_t* cr, Point centre, double scale, double alpha = 1.0);
// A rolling hill across the box's width, its crest near top; phase varies the waves.
void hill(cairo_t* cr, Rect box, double top, double amplitude, double phase, Colour colour);
// Little five-petal flowers scattered in the band (fixed seed: the same flowers every build).
void flowers(cairo_t* cr, Rect band, int count, unsigned seed);
// Sky, sun, clouds, two hills with trees and flowers: the outdoor ground of the hub.
void meadow(cairo_t* cr, Studio& studio, Rect box, bool trees = true);
// A wall with soft stripes, a wooden floor from floorTop down, a skirting board.
void room(cairo_t* cr, Rect box, double floorTop);
// A window with sky, a cloud and the sun, and pink curtains on a rail.
void window(cairo_t* cr, Rect frame);
// A wall shelf with a few things on it.
void shelf(cairo_t* cr, Studio& studio, Rect board);
// A round wall clock.
void wallClock(cairo_t* cr, Point centre, double radius);

}  // namespace tumblekin::pack
