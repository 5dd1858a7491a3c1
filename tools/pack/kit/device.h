// From design points to the device pixels of the picture being drawn, for the few pieces that
// work on pixels (blurred shadows, sticker borders): they follow the context's scale, so a pack
// drawn at another scale is the same drawing.
#pragma once

#include <cairo.h>

#include "paths.h"

namespace tumblekin::pack {

// How many device pixels one point is under the context's current transform.
double deviceScale(cairo_t* cr);

// The device-pixel box that holds a rectangle given in the context's current user space.
Rect deviceBounds(cairo_t* cr, Rect user);

}  // namespace tumblekin::pack
