#pragma once
// The arithmetic of the SDL renderer, kept free of SDL so it can be checked on its own: how a
// skew-free quad becomes a rotated copy; the view transform and the progress shapes it shares
// with every renderer.

#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/textured_mesh.h"

namespace engine::sdl {

using engine::barRect;
using engine::imageToTarget;
using engine::radialFan;
using engine::viewTransform;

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

// The part of a convex fan (corners in order) inside the rectangle, texture coordinates and
// colours carried along; empty when nothing of it is inside. SDL's software renderer overflows
// on shapes millions of pixels across (a scene stretched for a banner the host got wrong), so
// such shapes are cut to the target before they are drawn.
std::vector<TexturedVertex> clipFan(std::span<const TexturedVertex> fan, Rect clip);

// The triangles of a convex fan as a list (three vertices each), every one of at most `maxArea`
// square pixels: a triangle too large is halved across its longest edge until it fits. SDL's
// software renderer interpolates texture coordinates in 32-bit fixed point and reads outside the
// texture once a triangle's area times the texture's side passes 2^28, so its triangles are
// kept small enough for the texture they show.
std::vector<TexturedVertex> splitFan(std::span<const TexturedVertex> fan, float maxArea);

}  // namespace engine::sdl
