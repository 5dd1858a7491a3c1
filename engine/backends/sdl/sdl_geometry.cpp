#include "engine/backends/sdl/sdl_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace engine::sdl {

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

std::optional<RotatedCopy> placeRotatedCopy(const Affine& m, Size image) {
    // The image's x axis goes to (a, b), its y axis to (c, d); with no skew the second is the
    // first turned a quarter, up to its length and a mirror.
    float lengthX = std::hypot(m.a, m.b);
    if (lengthX <= 0 || image.width <= 0 || image.height <= 0)
        return std::nullopt;
    double theta = std::atan2(m.b, m.a);
    float cosT = static_cast<float>(std::cos(theta));
    float sinT = static_cast<float>(std::sin(theta));
    float alongY = -sinT * m.c + cosT * m.d;  // the y axis turned back by theta
    if (alongY == 0)
        return std::nullopt;

    RotatedCopy copy;
    copy.width = lengthX * image.width;
    copy.height = std::fabs(alongY) * image.height;
    Vec2 centre = m.apply({image.width / 2, image.height / 2});
    copy.x = centre.x - copy.width / 2;
    copy.y = centre.y - copy.height / 2;
    copy.angle = theta * 180.0 / 3.14159265358979323846;
    copy.flipVertical = alongY < 0;
    return copy;
}

namespace {

// One axis of a crop: the copy covers [start, start + length) with `pixels` image pixels,
// mirrored or not; the visible span is [low, high). Gives the first pixel, the pixel count and
// where they land; false when nothing is visible.
bool cropAxis(double start, double length, int pixels, bool mirrored, double low, double high,
              int& first, int& count, float& at, float& span) {
    double from = std::max(low, start), to = std::min(high, start + length);
    if (to <= from || length <= 0 || pixels <= 0)
        return false;
    double perPixel = length / pixels;
    double a = (from - start) / perPixel, b = (to - start) / perPixel;
    if (mirrored)
        std::tie(a, b) = std::pair{pixels - b, pixels - a};
    int lo = std::clamp(static_cast<int>(std::floor(a)), 0, pixels);
    int hi = std::clamp(static_cast<int>(std::ceil(b)), 0, pixels);
    if (hi <= lo)
        return false;
    first = lo;
    count = hi - lo;
    at = static_cast<float>(start + (mirrored ? pixels - hi : lo) * perPixel);
    span = static_cast<float>(count * perPixel);
    return true;
}

}  // namespace

std::optional<CroppedCopy> cropCopy(const RotatedCopy& copy, bool flipHorizontal, bool flipVertical,
                                    Size image, Rect clip) {
    if (std::fmod(std::fabs(copy.angle), 360.0) > 1e-3)
        return std::nullopt;
    CroppedCopy c;
    bool seen = cropAxis(copy.x, copy.width, static_cast<int>(image.width), flipHorizontal,
                         clip.minX(), clip.maxX(), c.srcX, c.srcWidth, c.x, c.width) &&
                cropAxis(copy.y, copy.height, static_cast<int>(image.height), flipVertical,
                         clip.minY(), clip.maxY(), c.srcY, c.srcHeight, c.y, c.height);
    if (!seen)
        return std::nullopt;
    return c;
}

std::vector<TexturedPoint> clipPolygon(const std::vector<TexturedPoint>& polygon, Rect clip) {
    // Sutherland and Hodgman: cut by each of the four edges in turn. Each edge is a test of one
    // coordinate against a limit, kept when (coordinate - limit) * side >= 0.
    struct Edge {
        bool alongX;
        float limit;
        float side;
    };
    const Edge edges[] = {{true, clip.minX(), 1},
                          {true, clip.maxX(), -1},
                          {false, clip.minY(), 1},
                          {false, clip.maxY(), -1}};
    std::vector<TexturedPoint> points = polygon;
    for (const Edge& edge : edges) {
        auto distance = [&edge](const TexturedPoint& p) {
            return ((edge.alongX ? p.position.x : p.position.y) - edge.limit) * edge.side;
        };
        std::vector<TexturedPoint> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TexturedPoint& from = points[i];
            const TexturedPoint& to = points[(i + 1) % points.size()];
            float dFrom = distance(from), dTo = distance(to);
            if (dFrom >= 0)
                kept.push_back(from);
            if ((dFrom >= 0) != (dTo >= 0)) {
                // Computed in double: the corners may be millions of pixels away.
                double t = static_cast<double>(dFrom) / (static_cast<double>(dFrom) - dTo);
                auto mix = [t](float a, float b) {
                    return static_cast<float>(a + (static_cast<double>(b) - a) * t);
                };
                kept.push_back(
                    {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
                     {mix(from.uv.x, to.uv.x), mix(from.uv.y, to.uv.y)}});
            }
        }
        points = std::move(kept);
        if (points.empty())
            break;
    }
    if (points.size() < 3)
        points.clear();
    return points;
}

namespace {

constexpr float kTurn = 2 * kPi;

// Clockwise angle from twelve o'clock of the direction (dx, dy), in [0, 2 pi).
float clockAngle(float dx, float dy, bool reverse) {
    float a = std::atan2(reverse ? -dx : dx, dy);
    return a < 0 ? a + kTurn : a;
}

// Where the ray from `centre` at clock angle `a` leaves the rectangle.
Vec2 edgePoint(Size size, Vec2 centre, float a, bool reverse) {
    Vec2 d{std::sin(a) * (reverse ? -1.0f : 1.0f), std::cos(a)};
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
        if (a > 0 && a < sweep)
            corners.emplace_back(a, corner);
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });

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

}  // namespace engine::sdl
