// A picture being painted: an RGBA SDL surface and shapes given as signed distance functions
// (negative inside, in pixels), filled with one pixel of antialiasing at the edge.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace tumblekin::placeholder {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Point {
    float x = 0, y = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Canvas {
  public:
    // A fully transparent picture of width x height pixels.
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_.get(); }
    explicit operator bool() const { return surface_ != nullptr; }

    // Lays colour over the pixel (x, y) with the given coverage (0..1), "source over".
    void blend(int x, int y, Colour colour, float coverage);

    // Fills the shape (sdf(x, y) < 0 inside, in pixels) with shade(x, y). The picture is
    // walked in tiles; a tile whose centre lies farther from the shape than its corners is
    // skipped (shapes give exact distances or underestimates, so nothing inside is lost).
    template <class Sdf, class Shade>
    void fillShaded(const Sdf& sdf, const Shade& shade) {
        constexpr int kTile = 8;
        constexpr float kTileReach = kTile * 0.7072f + 1.0f;  // half the diagonal and the edge
        for (int tileY = 0; tileY < height_; tileY += kTile) {
            for (int tileX = 0; tileX < width_; tileX += kTile) {
                const float centre = sdf(static_cast<float>(tileX) + kTile / 2.0f,
                                         static_cast<float>(tileY) + kTile / 2.0f);
                if (centre > kTileReach) {
                    continue;
                }
                const int endY = std::min(tileY + kTile, height_);
                const int endX = std::min(tileX + kTile, width_);
                for (int y = tileY; y < endY; ++y) {
                    for (int x = tileX; x < endX; ++x) {
                        const float px = static_cast<float>(x) + 0.5f;
                        const float py = static_cast<float>(y) + 0.5f;
                        const float coverage = std::clamp(0.5f - sdf(px, py), 0.0f, 1.0f);
                        if (coverage > 0.0f) {
                            blend(x, y, shade(static_cast<float>(x), static_cast<float>(y)),
                                  coverage);
                        }
                    }
                }
            }
        }
    }

    template <class Sdf>
    void fill(const Sdf& sdf, Colour colour) {
        fillShaded(sdf, [colour](float, float) { return colour; });
    }

    // Writes the picture as a PNG file; false (with SDL's message in SDL_GetError) on failure.
    bool savePng(const std::filesystem::path& path) const;

  private:
    int width_;
    int height_;
    SurfacePtr surface_;
};

// Shapes. Each is a callable float(float x, float y) giving the signed distance in pixels.

inline float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

struct RoundedBox {
    float cx, cy, halfWidth, halfHeight, radius;
    float operator()(float x, float y) const {
        const float r = std::min({radius, halfWidth, halfHeight});
        const float qx = std::abs(x - cx) - halfWidth + r;
        const float qy = std::abs(y - cy) - halfHeight + r;
        const float outside = length(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }
};

struct Circle {
    float cx, cy, radius;
    float operator()(float x, float y) const { return length(x - cx, y - cy) - radius; }
};

// An ellipse. The distance is a first-order estimate, which is good near the edge, held to
// the bound that the ellipse grown (or shrunk) k times lies |k - 1| x the smaller radius away,
// which keeps it honest far from the edge.
struct Ellipse {
    float cx, cy, rx, ry;
    float operator()(float x, float y) const {
        const float nx = (x - cx) / rx;
        const float ny = (y - cy) / ry;
        const float k = length(nx, ny);
        const float gradient = length(nx / rx, ny / ry);
        const float bound = (k - 1.0f) * std::min(rx, ry);
        if (gradient < 1e-6f) {
            return bound;
        }
        const float estimate = (k * k - 1.0f) / (2.0f * gradient * k);
        return k >= 1.0f ? std::max(estimate, bound) : std::min(estimate, bound);
    }
};

// A line from a to b with round ends, thickness 2 * radius.
struct Capsule {
    Point a, b;
    float radius;
    float operator()(float x, float y) const {
        const float px = x - a.x, py = y - a.y;
        const float bx = b.x - a.x, by = b.y - a.y;
        const float length2 = bx * bx + by * by;
        const float t = length2 > 0 ? std::clamp((px * bx + py * by) / length2, 0.0f, 1.0f) : 0;
        return length(px - bx * t, py - by * t) - radius;
    }
};

// A closed polygon (any winding).
struct Polygon {
    std::vector<Point> points;
    float operator()(float x, float y) const;
};

// The band of the given half thickness around another shape's edge.
template <class Sdf>
auto outline(Sdf sdf, float halfThickness) {
    return [sdf, halfThickness](float x, float y) { return std::abs(sdf(x, y)) - halfThickness; };
}

template <class A, class B>
auto unite(A a, B b) {
    return [a, b](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

template <class A, class B>
auto intersect(A a, B b) {
    return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

template <class A, class B>
auto subtract(A a, B b) {
    return [a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// A star with the given number of points, pointing up.
Polygon starShape(Point centre, float outerRadius, float innerRadius, int points);

Colour mix(Colour a, Colour b, float t);
Colour withAlpha(Colour colour, std::uint8_t alpha);

}  // namespace tumblekin::placeholder
