#pragma once
// Plain value types of the 2D canvas: points, sizes, rectangles, affine transforms and colours.
// Canvas coordinates are design points with the origin at the bottom left.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(Size a, Size b) = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    float minX() const { return origin.x; }
    float maxX() const { return origin.x + size.width; }
    float minY() const { return origin.y; }
    float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    // Borders count as inside, so a point on the edge of a button hits it; a box without
    // area (a sprite scaled to nothing, an empty sprite) contains nothing.
    bool containsPoint(Vec2 p) const {
        if (size.width <= 0 || size.height <= 0) return false;
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
};

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * o): first o, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        float inv = 1.0f / det;
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // The axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const {
        Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                     apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {{x0, y0}, {x1 - x0, y1 - y0}};
    }
    // True when the transform keeps right angles and only scales along its own axes (no skew).
    bool isSkewFree() const { return std::fabs(a * c + b * d) < 1e-4f; }
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    friend bool operator==(Color3B, Color3B) = default;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color4B, Color4B) = default;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

// Blend factors use the OpenGL enum values that particle files store (770 = source alpha, ...).
struct BlendFunc {
    int src = 770;  // GL_SRC_ALPHA
    int dst = 771;  // GL_ONE_MINUS_SRC_ALPHA
    friend bool operator==(BlendFunc, BlendFunc) = default;
};

constexpr float kPi = 3.14159265358979f;
inline float degreesToRadians(float d) {
    return d * kPi / 180.0f;
}

}  // namespace engine
