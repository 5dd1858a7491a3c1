// The patterns printed on the dress-up room's shirts and pants, so that two items of one colour
// still look different: stripes, columns, dots, checks, zigzags, rainbow bands, little stars,
// flowers, camouflage blobs.
#pragma once

#include <cairo.h>

#include "kit/colour.h"
#include "kit/paths.h"

namespace tumblekin::pack::dressup {

enum class Print { Plain, Stripes, Columns, Dots, Checks, Zigzag, Rainbow, Stars, Flowers, Camo };

// Paints the pattern over `area` in `colour` (the caller clips to the garment first). `size`
// scales the pattern's repeat, 1 for a shirt.
void drawPrint(cairo_t* cr, Print print, Colour colour, Rect area, double size = 1);

// A little five-petal flower with a yellow heart.
void flower(cairo_t* cr, Point centre, double radius, Colour petals);

}  // namespace tumblekin::pack::dressup
