#pragma once
// The arithmetic of the SDL renderer, kept free of SDL so it can be checked on its own: how a
// skew-free quad becomes a rotated copy; the view transform and the progress shapes it shares
// with every renderer.

#include <optional>

#include "engine/math.h"
#include "engine/render/draw_geometry.h"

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

}  // namespace engine::sdl
