#pragma once
// Reading back what a renderer drew: one pixel of an image, the pixel under a canvas point
// (canvas y runs up, image rows run down), and colours compared exactly or within a tolerance.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "engine/render/image.h"

namespace testing_support {

struct Rgba {
    int r, g, b, a;
    friend bool operator==(Rgba, Rgba) = default;
};

inline void PrintTo(const Rgba& c, std::ostream* out) {
    *out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

// The pixel in column x of row y, row 0 at the top.
inline Rgba pixelAt(const engine::Image& image, int x, int y) {
    const std::uint8_t* p =
        &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)) *
                    4];
    return {p[0], p[1], p[2], p[3]};
}

// The pixel under canvas point (x, y) of a canvas drawn into an image of its own size.
inline Rgba canvasPixel(const engine::Image& image, float x, float y) {
    return pixelAt(image, static_cast<int>(x), static_cast<int>(image.height - 1 - y));
}

// A pixel to look at, counted from the top left, and the colour it should have.
struct PixelProbe {
    int x, y;
    Rgba colour;
};

// A 40 x 30 canvas, white with its top left quarter red, drawn into the canvas box at (20, 0),
// 120 x 90, of a 160 x 90 surface: black bars beside the box, the canvas upright and scaled
// alike across and up. Every renderer draws it so.
inline constexpr PixelProbe kCanvasBoxProbes[] = {
    {10, 45, kBlack}, {19, 45, kBlack}, {150, 45, kBlack}, {22, 2, kRed},
    {78, 43, kRed},   {82, 43, kWhite}, {22, 47, kWhite},  {137, 87, kWhite},
};

// Red, green and blue each within `tolerance` of the wanted colour (alpha is not compared).
inline void expectColour(Rgba got, Rgba want, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

}  // namespace testing_support
