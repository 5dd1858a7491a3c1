/*
 * Composites single pixels onto a 32-bit surface, measures distances to polygons and mixes
 * colours. A fill asks a shape for its distance at each pixel, turns that into coverage and hands
 * it to blend. Alpha is kept straight, not premultiplied, which is why blend divides by the
 * resulting alpha. A canvas whose surface could not be made converts to false and must not be
 * painted on.
 */
#include "canvas.h"

#include <SDL_image.h>

#include <numbers>

namespace tumblekin::placeholder {

// RGBA32 means the bytes lie in the order r, g, b, a on any machine, which lets blend address them
// as 0 to 3.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (surface_) {
        SDL_FillRect(surface_.get(), nullptr, 0);  // every byte 0: transparent black
    }
}

void Canvas::blend(int x, int y, Colour colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
    auto* pixel = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    const float srcA = (static_cast<float>(colour.a) / 255.0f) * std::clamp(coverage, 0.0f, 1.0f);
    // On a transparent pixel the colour is taken whole and only alpha carries the coverage, so
    // soft edges do not darken: an opaque colour at coverage 0.5 is stored with alpha 128.
    if (srcA >= 1.0f || pixel[3] == 0) {  // nothing to mix with
        pixel[0] = colour.r;
        pixel[1] = colour.g;
        pixel[2] = colour.b;
        pixel[3] = static_cast<std::uint8_t>(srcA * 255.0f + 0.5f);
        return;
    }
    const float dstA = static_cast<float>(pixel[3]) / 255.0f;
    // Never zero, as the old alpha is at least 1/255 here. Half-covered white over opaque black
    // gives outA 1 and channels of 127.5, stored as 128.
    const float outA = srcA + dstA * (1.0f - srcA);
    const std::uint8_t source[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) {
        const float value = (static_cast<float>(source[c]) * srcA +
                             static_cast<float>(pixel[c]) * dstA * (1 - srcA)) /
                            outA;
        pixel[c] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
    }
    pixel[3] = static_cast<std::uint8_t>(outA * 255.0f + 0.5f);
}

bool Canvas::savePng(const std::filesystem::path& path) const {
    return surface_ && IMG_SavePNG(surface_.get(), path.string().c_str()) == 0;
}

float Polygon::operator()(float x, float y) const {
    // Far enough away that a fill paints nothing; it also keeps size() - 1 below from wrapping.
    if (points.empty()) {
        return 1e9f;
    }
    float distance2 = 1e18f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is measured too.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point a = points[j];
        const Point b = points[i];
        const float ex = b.x - a.x, ey = b.y - a.y;
        const float wx = x - a.x, wy = y - a.y;
        const float length2 = ex * ex + ey * ey;
        // The nearest place along the edge, held to its ends; a repeated point makes an edge of no
        // length and is measured as a point.
        const float t = length2 > 0 ? std::clamp((wx * ex + wy * ey) / length2, 0.0f, 1.0f) : 0;
        const float dx = wx - ex * t, dy = wy - ey * t;
        distance2 = std::min(distance2, dx * dx + dy * dy);
        // Even-odd rule: count the edges that a ray to the right crosses.
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) {
            inside = !inside;
        }
    }
    const float distance = std::sqrt(distance2);
    return inside ? -distance : distance;
}

// Corners alternate between the radii, starting at -90 degrees, which is up because y grows
// downwards. Five points give ten corners, 36 degrees apart.
Polygon starShape(Point centre, float outerRadius, float innerRadius, int points) {
    Polygon star;
    const int corners = points * 2;
    for (int i = 0; i < corners; ++i) {
        const float angle = static_cast<float>(std::numbers::pi) *
                            (static_cast<float>(i) / static_cast<float>(points) - 0.5f);
        const float radius = (i % 2 == 0) ? outerRadius : innerRadius;
        star.points.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return star;
}

// Rounds to nearest, so 0 to 255 at t = 0.5 gives 128. Keep t within 0..1, as a channel beyond
// 0..255 would not fit its byte.
Colour mix(Colour a, Colour b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Colour withAlpha(Colour colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace tumblekin::placeholder
