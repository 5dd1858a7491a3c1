#pragma once
// The arithmetic of the SDL renderer, kept free of SDL so it can be checked on its own: the view
// transform from the canvas to target pixels, how a skew-free quad becomes a rotated copy, the
// outline of a radial progress timer and the rectangle of a bar.

#include <optional>
#include <vector>

#include "engine/math.h"

namespace engine::sdl {

// Canvas (design points, origin bottom left) to target pixels (origin top left). Exact fit:
// x and y are stretched independently, so the canvas fills the target with no borders.
Affine viewTransform(Size canvas, float targetWidth, float targetHeight);

// Turns a content-to-target transform into one from image pixels (origin top left, y down) of
// an image of the given size laid on the content rectangle (0, 0, w, h).
Affine imageToTarget(const Affine& contentToTarget, Size image);

// A copy of a whole image into a target rectangle, turned clockwise about its centre by `angle`
// degrees and mirrored as the flags say (what SDL_RenderCopyEx draws).
struct RotatedCopy {
    float x = 0, y = 0, width = 0, height = 0;
    double angle = 0;
    bool flipHorizontal = false, flipVertical = false;
};

// The rotated copy that draws an image through a skew-free transform; nullopt when the image
// would have no area.
std::optional<RotatedCopy> placeRotatedCopy(const Affine& imageToTarget, Size image);

// The part of an unturned copy that falls inside `clip`: the image pixels to copy (whole pixels)
// and where they land. SDL's software renderer cannot copy into a rectangle millions of pixels
// across, but copies this part exactly. Nullopt when the copy is turned or nothing is inside.
struct CroppedCopy {
    int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;
    float x = 0, y = 0, width = 0, height = 0;
};
std::optional<CroppedCopy> cropCopy(const RotatedCopy& copy, bool flipHorizontal, bool flipVertical,
                                    Size image, Rect clip);

// A corner of a textured polygon: where it lands on the target and where it reads the texture.
struct TexturedPoint {
    Vec2 position;
    Vec2 uv;
};

// The part of a convex polygon (corners in order) inside the rectangle, with the texture
// coordinates carried along; empty when nothing of it is inside. SDL's software renderer
// overflows on quads millions of pixels across (a scene stretched for a banner that the host
// got wrong), so such quads are cut to the target before they are drawn.
std::vector<TexturedPoint> clipPolygon(const std::vector<TexturedPoint>& polygon, Rect clip);

// The part of a w x h rectangle that a radial progress timer shows, as a fan around `centre`
// (content coordinates): the first point is the centre, then the outline from twelve o'clock
// clockwise (anticlockwise when reversed) to percentage / 100 of a full turn. Empty at 0 %.
std::vector<Vec2> radialFan(Size size, Vec2 centre, float percentage, bool reverse);

// The part of the unit square that a bar progress timer shows: it grows from `midpoint` along
// the axes that `changeRate` names (an axis with rate 0 is always full) and is pushed back
// inside the square where it would leave it.
Rect barRect(Vec2 midpoint, Vec2 changeRate, float percentage);

}  // namespace engine::sdl
