// The cloth of the dress-up room's items: the patterns printed on shirts and pants, so that two
// items of one colour still look different (stripes, columns, dots, checks, zigzags, rainbow
// bands, little stars, flowers, camouflage blobs), and the seams, stitches and trims drawn on
// them as lines.
#pragma once

#include <cairo.h>

#include <vector>

#include "kit/colour.h"
#include "kit/paths.h"

namespace tumblekin::pack::dressup {

enum class Print { Plain, Stripes, Columns, Dots, Checks, Zigzag, Rainbow, Stars, Flowers, Camo };

// Paints the pattern over `area` in `colour` (the caller clips to the garment first). `size`
// scales the pattern's repeat, 1 for a shirt.
void drawPrint(cairo_t* cr, Print print, Colour colour, Rect area, double size = 1);

// Clips to everything but the shape, for the rest of the enclosing saved state.
void clipOutside(cairo_t* cr, const PathFn& shape);

// A line through the points with round ends; `dashed` makes it a row of stitches.
void seam(cairo_t* cr, const std::vector<Point>& points, double width, Colour colour,
          bool dashed = false);

// A little five-petal flower with a yellow heart.
void flower(cairo_t* cr, Point centre, double radius, Colour petals);

}  // namespace tumblekin::pack::dressup
