/*
 * Turns draw commands into coloured, textured vertices in target pixels. imageQuad() takes a
 * finished image-to-target transform, while progressFan() and particleQuad() take the
 * canvas-to-target view and apply it last. Texture coordinates have v = 0 at the top row, so
 * shapes built with y up must turn v over.
 */
#include "engine/render/textured_mesh.h"

#include "engine/render/draw_geometry.h"

namespace engine {

namespace {

// Clamping comes first because a colour outside 0..1 would not fit a byte; 0.5 becomes 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TexturedQuad imageQuad(const Affine& m, Size image, Color4B color, bool flipX, bool flipY) {
    // Flipping swaps texture coordinates and leaves the corners in place, so the order round the
    // quad stays the same.
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float v0 = flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
    return {{
        {m.apply({0, 0}), {u0, v0}, color},
        {m.apply({image.width, 0}), {u1, v0}, color},
        {m.apply({image.width, image.height}), {u1, v1}, color},
        {m.apply({0, image.height}), {u0, v1}, color},
    }};
}

std::vector<TexturedVertex> progressFan(const ProgressDraw& progress, const Affine& view) {
    const SpriteDraw& sprite = progress.sprite;
    const Size size = sprite.size;
    // The size is a divisor further down, so an empty one has to leave here.
    if (!sprite.texture || size.width <= 0 || size.height <= 0)
        return {};

    // The shown part as a fan (radial) or a quad (bar) in content coordinates.
    std::vector<Vec2> points;
    if (progress.radial) {
        // The midpoint is a fraction of the sprite, while radialFan() expects content points.
        Vec2 centre{progress.midpoint.x * size.width, progress.midpoint.y * size.height};
        points = radialFan(size, centre, progress.percentage, progress.reverse);
    } else {
        Rect r = barRect(progress.midpoint, progress.barChangeRate, progress.percentage);
        if (r.size.width <= 0 || r.size.height <= 0)
            return {};
        for (Vec2 corner : {Vec2{r.minX(), r.minY()}, Vec2{r.maxX(), r.minY()},
                            Vec2{r.maxX(), r.maxY()}, Vec2{r.minX(), r.maxY()}}) {
            points.push_back({corner.x * size.width, corner.y * size.height});
        }
    }
    // Fewer than three points make no triangle; radialFan() returns none at 0 %.
    if (points.size() < 3)
        return {};

    // The right-hand transform applies first: content to canvas, then canvas to target.
    const Affine toTarget = view * sprite.transform;
    std::vector<TexturedVertex> fan;
    fan.reserve(points.size());
    for (Vec2 p : points) {
        float u = p.x / size.width, v = 1.0f - p.y / size.height;  // image rows run down
        // Only the picture is mirrored, not the visible outline: a bar filling from the left still
        // does so with flipX, but its left edge samples u = 1.
        if (sprite.flipX)
            u = 1.0f - u;
        if (sprite.flipY)
            v = 1.0f - v;
        fan.push_back({toTarget.apply(p), {u, v}, sprite.color});
    }
    return fan;
}

// Position and size are already in canvas units, so no node transform is involved. At 90 degrees
// the top left corner (-half, half) moves to (half, half), the top right, which is a clockwise
// turn.
TexturedQuad particleQuad(const ParticleQuad& q, const Affine& view) {
    const float half = q.size / 2;
    const float rad = degreesToRadians(q.rotation);
    const float c = std::cos(rad), s = std::sin(rad);
    const Color4B color{toByte(q.color.r), toByte(q.color.g), toByte(q.color.b), toByte(q.color.a)};
    auto corner = [&](float x, float y) {
        // Clockwise on the canvas, whose y axis points up.
        return view.apply({q.position.x + x * c + y * s, q.position.y - x * s + y * c});
    };
    return {{
        {corner(-half, half), {0, 0}, color},
        {corner(half, half), {1, 0}, color},
        {corner(half, -half), {1, 1}, color},
        {corner(-half, -half), {0, 1}, color},
    }};
}

}  // namespace engine
