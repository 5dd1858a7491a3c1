#pragma once
// The arithmetic every renderer shares, free of any graphics library: the view transform from
// the canvas to target pixels, the image-to-target transform of a textured quad, the outline of
// a radial progress timer and the rectangle of a bar.

#include <vector>

#include "engine/math.h"

namespace engine {

// Canvas (design points, origin bottom left) to target pixels (origin top left). Exact fit:
// x and y are stretched independently, so the canvas fills the target with no borders.
Affine viewTransform(Size canvas, float targetWidth, float targetHeight);

// Turns a content-to-target transform into one from image pixels (origin top left, y down) of
// an image of the given size laid on the content rectangle (0, 0, w, h).
Affine imageToTarget(const Affine& contentToTarget, Size image);
// The same for an image of `pixels` stretched over a content rectangle of `content` points: a
// picture with more pixels than points (drawn at twice the resolution) fills the same box.
Affine imageToTarget(const Affine& contentToTarget, Size content, Size pixels);

// Target pixels per design point along the longer axis of a transform (2 on a canvas drawn at
// twice its size): text is rasterised at that density to stay sharp.
float pixelsPerPoint(const Affine& canvasToTarget);

// The part of a w x h rectangle that a radial progress timer shows, as a fan around `centre`
// (content coordinates): the first point is the centre, then the outline from twelve o'clock
// clockwise (anticlockwise when reversed) to percentage / 100 of a full turn. Empty at 0 %.
std::vector<Vec2> radialFan(Size size, Vec2 centre, float percentage, bool reverse);

// The part of the unit square that a bar progress timer shows: it grows from `midpoint` along
// the axes that `changeRate` names (an axis with rate 0 is always full) and is pushed back
// inside the square where it would leave it.
Rect barRect(Vec2 midpoint, Vec2 changeRate, float percentage);

}  // namespace engine
