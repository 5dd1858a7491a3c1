#pragma once
// What a renderer that draws triangles sends for each draw command: textured, coloured vertices
// in target pixels (origin top left). Every shape is a convex fan: the first vertex joined to
// each following pair (a quad's corners go round it in order).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct TexturedVertex {
    Vec2 position;  // target pixels
    Vec2 uv;        // 0..1 across the image, v = 0 at its top row
    Color4B color;  // multiplies the texture
};

using TexturedQuad = std::array<TexturedVertex, 4>;

// A whole image laid through an image-to-target transform (see imageToTarget), mirrored as
// asked, tinted by `color`.
TexturedQuad imageQuad(const Affine& imageToTarget, Size image, Color4B color, bool flipX,
                       bool flipY);

// The part of its picture that a progress timer shows, as a fan; empty when nothing shows.
std::vector<TexturedVertex> progressFan(const ProgressDraw& progress, const Affine& view);

// One particle: a square of its size turned clockwise by its rotation about its position.
TexturedQuad particleQuad(const ParticleQuad& particle, const Affine& view);

}  // namespace engine
