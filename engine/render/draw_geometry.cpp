/*
 * Computes the transforms and outlines that renderers need, as pure functions with no shared
 * state. The transforms lead from image to content to target, with y flipped where an upward axis
 * meets a downward one. radialFan() and barRect() give the visible part of a progress timer, the
 * first in content coordinates, the second in fractions of the unit square.
 */
#include "engine/render/draw_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// A 1024 x 768 canvas on a 2048 x 1536 target gives sx = sy = 2: y = 768 lands on row 0 and y = 0
// on row 1536. An empty canvas gives a transform that collapses everything to one point, which
// avoids dividing by zero.
Affine viewTransform(Size canvas, float targetWidth, float targetHeight) {
    if (canvas.width <= 0 || canvas.height <= 0)
        return {0, 0, 0, 0, 0, 0};
    float sx = targetWidth / canvas.width;
    float sy = targetHeight / canvas.height;
    // y' = (canvas height - y) * sy: the canvas's y axis points up, the target's down.
    return {sx, 0, 0, -sy, 0, canvas.height * sy};
}

Affine imageToTarget(const Affine& contentToTarget, Size image) {
    // Image row 0 is the top of the content rectangle.
    const Affine imageToContent{1, 0, 0, -1, 0, image.height};
    return contentToTarget * imageToContent;
}

Affine imageToTarget(const Affine& contentToTarget, Size content, Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0)
        return imageToTarget(contentToTarget, content);
    // 200 x 100 pixels over 100 x 50 points scale by 0.5 and -0.5, and row 0 lands at y = 50.
    const Affine pixelsToContent{content.width / pixels.width,    0, 0,
                                 -content.height / pixels.height, 0, content.height};
    return contentToTarget * pixelsToContent;
}

float pixelsPerPoint(const Affine& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

namespace {

constexpr float kTurn = 2 * kPi;

// Clockwise angle from twelve o'clock of the direction (dx, dy), in [0, 2 pi).
float clockAngle(float dx, float dy, bool reverse) {
    // The arguments are swapped from the usual atan2(y, x) so that up is 0 and right is a quarter
    // turn; left comes out as -pi/2 and is lifted to 3/2 pi. Reversing mirrors x.
    float a = std::atan2(reverse ? -dx : dx, dy);
    return a < 0 ? a + kTurn : a;
}

// Where the ray from `centre` at clock angle `a` leaves the rectangle.
Vec2 edgePoint(Size size, Vec2 centre, float a, bool reverse) {
    Vec2 d{std::sin(a) * (reverse ? -1.0f : 1.0f), std::cos(a)};
    // Each side the ray heads for offers a distance, and the nearest wins. This relies on the
    // centre lying inside the rectangle, which radialFan() ensures by clamping.
    float t = std::numeric_limits<float>::infinity();
    if (d.x > 1e-7f)
        t = std::min(t, (size.width - centre.x) / d.x);
    if (d.x < -1e-7f)
        t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-7f)
        t = std::min(t, (size.height - centre.y) / d.y);
    if (d.y < -1e-7f)
        t = std::min(t, -centre.y / d.y);
    if (!std::isfinite(t))
        t = 0;
    return centre + d * t;
}

}  // namespace

std::vector<Vec2> radialFan(Size size, Vec2 centre, float percentage, bool reverse) {
    float sweep = std::clamp(percentage, 0.0f, 100.0f) / 100.0f * kTurn;
    if (sweep <= 0 || size.width <= 0 || size.height <= 0)
        return {};
    centre = {std::clamp(centre.x, 0.0f, size.width), std::clamp(centre.y, 0.0f, size.height)};

    // The corners the sweep passes, in the order it reaches them.
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 corner :
         {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}}) {
        Vec2 d = corner - centre;
        if (d.x == 0 && d.y == 0)
            continue;
        float a = clockAngle(d.x, d.y, reverse);
        // Corners exactly at the start or the end of the sweep are left out, because the two edge
        // points below already supply them.
        if (a > 0 && a < sweep)
            corners.emplace_back(a, corner);
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });

    // For a 100 x 100 rectangle at 25 % from the middle, the fan is (50, 50), (50, 100), (100,
    // 100), (100, 50).
    std::vector<Vec2> fan{centre, edgePoint(size, centre, 0, reverse)};
    for (const auto& corner : corners)
        fan.push_back(corner.second);
    fan.push_back(edgePoint(size, centre, sweep, reverse));
    return fan;
}

Rect barRect(Vec2 midpoint, Vec2 changeRate, float percentage) {
    float alpha = std::clamp(percentage, 0.0f, 100.0f) / 100.0f;
    auto span = [alpha](float m, float rate, float& lo, float& hi) {
        rate = std::clamp(rate, 0.0f, 1.0f);
        // The length on an axis runs from 1 - rate at 0 % to 1 at 100 %. With m = 0, rate 1 and 25
        // %, the span -0.125 to 0.125 is shifted to 0 to 0.25, keeping its length.
        float half = 0.5f * ((1 - rate) + alpha * rate);
        lo = m - half;
        hi = m + half;
        if (lo < 0)
            hi -= lo, lo = 0;
        if (hi > 1)
            lo -= hi - 1, hi = 1;
        lo = std::max(lo, 0.0f);
    };
    float x0, x1, y0, y1;
    span(midpoint.x, changeRate.x, x0, x1);
    span(midpoint.y, changeRate.y, y0, y1);
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

}  // namespace engine
