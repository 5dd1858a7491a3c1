#include "engine/backends/sdl/sdl_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

namespace engine::sdl {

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

// The point a fraction t of the way from one vertex to the next, in double: the corners may be
// millions of pixels away.
TexturedVertex between(const TexturedVertex& from, const TexturedVertex& to, double t) {
    auto mix = [t](float a, float b) { return static_cast<float>(a + (double{b} - a) * t); };
    auto mixByte = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (static_cast<double>(b) - a) * t));
    };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            {mix(from.uv.x, to.uv.x), mix(from.uv.y, to.uv.y)},
            {mixByte(from.color.r, to.color.r), mixByte(from.color.g, to.color.g),
             mixByte(from.color.b, to.color.b), mixByte(from.color.a, to.color.a)}};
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

std::vector<TexturedVertex> clipFan(std::span<const TexturedVertex> fan, Rect clip) {
    // Sutherland and Hodgman: cut by each of the four edges in turn. Each edge tests one
    // coordinate against a limit, keeping what has (coordinate - limit) * side >= 0.
    struct Edge {
        bool alongX;
        float limit;
        float side;
    };
    const Edge edges[] = {{true, clip.minX(), 1},
                          {true, clip.maxX(), -1},
                          {false, clip.minY(), 1},
                          {false, clip.maxY(), -1}};
    std::vector<TexturedVertex> points(fan.begin(), fan.end());
    for (const Edge& edge : edges) {
        auto distance = [&edge](const TexturedVertex& p) {
            return ((edge.alongX ? p.position.x : p.position.y) - edge.limit) * edge.side;
        };
        std::vector<TexturedVertex> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TexturedVertex& from = points[i];
            const TexturedVertex& to = points[(i + 1) % points.size()];
            float dFrom = distance(from), dTo = distance(to);
            if (dFrom >= 0)
                kept.push_back(from);
            if ((dFrom >= 0) != (dTo >= 0))
                kept.push_back(between(from, to, double{dFrom} / (double{dFrom} - dTo)));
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

float triangleArea(const TexturedVertex& a, const TexturedVertex& b, const TexturedVertex& c) {
    Vec2 ab = b.position - a.position, ac = c.position - a.position;
    return std::fabs(ab.x * ac.y - ab.y * ac.x) / 2;
}

void addSplit(const TexturedVertex& a, const TexturedVertex& b, const TexturedVertex& c,
              float maxArea, std::vector<TexturedVertex>& out) {
    if (!(triangleArea(a, b, c) > maxArea)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Halve across the longest edge, so the pieces stay as round as the triangle was.
    auto length = [](const TexturedVertex& p, const TexturedVertex& q) {
        Vec2 d = q.position - p.position;
        return d.x * d.x + d.y * d.y;
    };
    const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
    if (ab >= bc && ab >= ca) {
        TexturedVertex m = between(a, b, 0.5);
        addSplit(a, m, c, maxArea, out);
        addSplit(m, b, c, maxArea, out);
    } else if (bc >= ca) {
        TexturedVertex m = between(b, c, 0.5);
        addSplit(a, b, m, maxArea, out);
        addSplit(a, m, c, maxArea, out);
    } else {
        TexturedVertex m = between(c, a, 0.5);
        addSplit(a, b, m, maxArea, out);
        addSplit(m, b, c, maxArea, out);
    }
}

}  // namespace

std::vector<TexturedVertex> splitFan(std::span<const TexturedVertex> fan, float maxArea) {
    std::vector<TexturedVertex> triangles;
    if (fan.size() < 3)
        return triangles;
    maxArea = std::max(maxArea, 1.0f);  // a pixel at the least, so the halving ends
    for (std::size_t i = 1; i + 1 < fan.size(); ++i)
        addSplit(fan[0], fan[i], fan[i + 1], maxArea, triangles);
    return triangles;
}

}  // namespace engine::sdl
