// The SDL renderer's arithmetic: a rotated copy lands where the node's transform puts the image,
// and progress timers show the part of the picture their percentage says.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/sdl/sdl_geometry.h"

namespace {

using namespace engine;
using namespace engine::sdl;

// Where SDL_RenderCopyEx puts an image point (i, j) of a w x h image.
Vec2 copyExMaps(const RotatedCopy& c, Size image, Vec2 p) {
    float i = c.flipHorizontal ? image.width - p.x : p.x;
    float j = c.flipVertical ? image.height - p.y : p.y;
    float lx = i * c.width / image.width - c.width / 2;
    float ly = j * c.height / image.height - c.height / 2;
    double a = c.angle * kPi / 180.0;
    return {static_cast<float>(c.x + c.width / 2 + lx * std::cos(a) - ly * std::sin(a)),
            static_cast<float>(c.y + c.height / 2 + lx * std::sin(a) + ly * std::cos(a))};
}

// A node's transform: translate, rotate clockwise, scale (with a mirror when negative).
Affine nodeTransform(Vec2 at, float degrees, float sx, float sy) {
    float r = degreesToRadians(degrees);
    float c = std::cos(r), s = std::sin(r);
    return {c * sx, -s * sx, s * sy, c * sy, at.x, at.y};
}

struct Placement {
    float degrees, sx, sy;
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << p.degrees << " degrees, scale " << p.sx << " x " << p.sy;
}

class RotatedCopies : public testing::TestWithParam<Placement> {};

TEST_P(RotatedCopies, PutEveryCornerWhereTheTransformDoes) {
    const Size image{40, 20};
    const Placement p = GetParam();
    Affine content = nodeTransform({300, 200}, p.degrees, p.sx, p.sy);
    Affine m = imageToTarget(viewTransform({1024, 768}, 1024, 768) * content, image);
    ASSERT_TRUE(m.isSkewFree());
    auto copy = placeRotatedCopy(m, image);
    ASSERT_TRUE(copy);
    for (Vec2 corner : {Vec2{0, 0}, Vec2{40, 0}, Vec2{0, 20}, Vec2{40, 20}, Vec2{10, 5}}) {
        Vec2 want = m.apply(corner);
        Vec2 got = copyExMaps(*copy, image, corner);
        EXPECT_NEAR(got.x, want.x, 1e-3) << "corner " << corner.x << "," << corner.y;
        EXPECT_NEAR(got.y, want.y, 1e-3) << "corner " << corner.x << "," << corner.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Transforms, RotatedCopies,
                         testing::Values(Placement{0, 1, 1}, Placement{30, 1, 1},
                                         Placement{90, 2, 0.5f}, Placement{-135, 1, 3},
                                         Placement{0, -1, 1}, Placement{45, 1, -1},
                                         Placement{200, -2, -0.5f}));

TEST(RotatedCopy, NothingToDrawWithoutArea) {
    EXPECT_FALSE(placeRotatedCopy({0, 0, 0, 1, 0, 0}, {10, 10}));
    EXPECT_FALSE(placeRotatedCopy({1, 0, 0, 0, 0, 0}, {10, 10}));
}

TEST(ViewTransform, StretchesEachAxisOnItsOwn) {
    Affine v = viewTransform({1024, 768}, 2048, 384);
    EXPECT_FLOAT_EQ(v.apply({0, 0}).x, 0);
    EXPECT_FLOAT_EQ(v.apply({0, 0}).y, 384);  // the canvas's bottom left is the target's
    EXPECT_FLOAT_EQ(v.apply({1024, 768}).x, 2048);
    EXPECT_FLOAT_EQ(v.apply({1024, 768}).y, 0);
    EXPECT_FLOAT_EQ(v.apply({512, 192}).y, 288);
}

// Area of a fan around its first point.
float fanArea(const std::vector<Vec2>& fan) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::fabs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST(RadialFan, StartsAtTwelveAndTurnsClockwise) {
    auto fan = radialFan({100, 100}, {50, 50}, 25, false);
    ASSERT_EQ(fan.size(), 4u);  // centre, twelve o'clock, the top right corner, three o'clock
    EXPECT_NEAR(fan[1].x, 50, 1e-3);
    EXPECT_NEAR(fan[1].y, 100, 1e-3);
    EXPECT_NEAR(fan[2].x, 100, 1e-3);
    EXPECT_NEAR(fan[2].y, 100, 1e-3);
    EXPECT_NEAR(fan[3].x, 100, 1e-3);
    EXPECT_NEAR(fan[3].y, 50, 1e-3);

    auto reversed = radialFan({100, 100}, {50, 50}, 25, true);
    EXPECT_NEAR(reversed.back().x, 0, 1e-3);  // anticlockwise: nine o'clock
}

TEST(RadialFan, CoversItsShareOfTheRectangle) {
    // Exact at every eighth of a turn, where the sweep meets a corner or the middle of an edge.
    for (float percent : {12.5f, 25.0f, 50.0f, 62.5f, 87.5f, 100.0f}) {
        EXPECT_NEAR(fanArea(radialFan({200, 200}, {100, 100}, percent, false)),
                    40000 * percent / 100, 40000 * 0.002)
            << percent << " %";
    }
    EXPECT_TRUE(radialFan({200, 200}, {100, 100}, 0, false).empty());
    EXPECT_NEAR(fanArea(radialFan({200, 100}, {100, 50}, 150, false)), 20000, 1);  // clamped
}

struct Bar {
    Vec2 midpoint, rate;
    float percentage;
    Rect want;
};

void PrintTo(const Bar& b, std::ostream* out) {
    *out << "midpoint " << b.midpoint.x << "," << b.midpoint.y << " rate " << b.rate.x << ","
         << b.rate.y << " at " << b.percentage << " %";
}

class BarRects : public testing::TestWithParam<Bar> {};

TEST_P(BarRects, GrowFromTheMidpointAlongTheChangeRate) {
    const Bar& b = GetParam();
    Rect got = barRect(b.midpoint, b.rate, b.percentage);
    EXPECT_NEAR(got.minX(), b.want.minX(), 1e-5);
    EXPECT_NEAR(got.maxX(), b.want.maxX(), 1e-5);
    EXPECT_NEAR(got.minY(), b.want.minY(), 1e-5);
    EXPECT_NEAR(got.maxY(), b.want.maxY(), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BarRects,
    testing::Values(Bar{{0, 0.5f}, {1, 0}, 30, {{0, 0}, {0.3f, 1}}},         // fills from the left
                    Bar{{1, 0.5f}, {1, 0}, 30, {{0.7f, 0}, {0.3f, 1}}},      // from the right
                    Bar{{0.5f, 0}, {0, 1}, 50, {{0, 0}, {1, 0.5f}}},         // from the bottom
                    Bar{{0.5f, 0.5f}, {1, 0}, 50, {{0.25f, 0}, {0.5f, 1}}},  // both ways
                    Bar{{0.5f, 0.5f}, {1, 1}, 0, {{0.5f, 0.5f}, {0, 0}}},
                    Bar{{0, 0}, {1, 1}, 100, {{0, 0}, {1, 1}}}));

// ---- cutting polygons to the target ----

// A white corner of a shape at a target point, reading the texture at (u, v).
TexturedVertex corner(float x, float y, float u, float v) {
    return {{x, y}, {u, v}, {255, 255, 255, 255}};
}

TEST(ClipFan, KeepsWhatIsInsideAndCarriesTheTextureAlong) {
    const Rect target{{0, 0}, {100, 100}};
    // A square from -100 to 100 across, its texture running 0 to 1 left to right.
    const std::vector<TexturedVertex> square = {corner(-100, -100, 0, 0), corner(100, -100, 1, 0),
                                                corner(100, 100, 1, 1), corner(-100, 100, 0, 1)};
    auto kept = clipFan(square, target);
    ASSERT_EQ(kept.size(), 4u);
    for (const TexturedVertex& p : kept) {
        EXPECT_TRUE(target.containsPoint(p.position));
        // Halfway across is halfway along the texture, whatever was cut.
        EXPECT_FLOAT_EQ(p.uv.x, 0.5f + p.position.x / 200);
        EXPECT_FLOAT_EQ(p.uv.y, 0.5f + p.position.y / 200);
    }

    const std::vector<TexturedVertex> inside = {corner(10, 10, 0, 0), corner(90, 10, 1, 0),
                                                corner(50, 90, 0.5f, 1)};
    EXPECT_EQ(clipFan(inside, target).size(), 3u);
    const std::vector<TexturedVertex> outside = {corner(200, 10, 0, 0), corner(290, 10, 1, 0),
                                                 corner(250, 90, 0.5f, 1)};
    EXPECT_TRUE(clipFan(outside, target).empty());
    // Millions of pixels away is no different.
    const std::vector<TexturedVertex> far = {corner(-3e7f, 50, 0, 0), corner(3e7f, 40, 1, 0),
                                             corner(3e7f, 60, 1, 1)};
    auto cut = clipFan(far, target);
    ASSERT_GE(cut.size(), 3u);
    for (const TexturedVertex& p : cut)
        EXPECT_TRUE(target.containsPoint(p.position));
}

TEST(CropCopy, CopiesOnlyTheWholePixelsOnTheTargetAndPutsThemWhereTheyWere) {
    const Rect target{{0, 0}, {100, 100}};
    // A 10 x 10 image stretched to 1000 x 1e6 pixels, its left edge at -450: pixel 4 lies
    // across the target's left edge and pixel 5 across its right one.
    RotatedCopy copy{-450, -5e5f, 1000, 1e6f, 0, false, false};
    auto crop = cropCopy(copy, false, false, {10, 10}, target);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->srcX, 4);
    EXPECT_EQ(crop->srcWidth, 2);
    EXPECT_FLOAT_EQ(crop->x, -50);
    EXPECT_FLOAT_EQ(crop->width, 200);
    EXPECT_EQ(crop->srcY, 5);  // row 5 covers target rows 0 to 100000
    EXPECT_EQ(crop->srcHeight, 1);
    EXPECT_FLOAT_EQ(crop->y, 0);

    // Mirrored, the place that showed pixels 6 and 7 shows pixels 10 - 8 = 2 and 3.
    copy.x = -650;
    auto mirrored = cropCopy(copy, true, false, {10, 10}, target);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->srcX, 2);
    EXPECT_EQ(mirrored->srcWidth, 2);
    EXPECT_FLOAT_EQ(mirrored->x, -50);

    EXPECT_FALSE(cropCopy({200, 0, 50, 50, 0, false, false}, false, false, {10, 10}, target));
    EXPECT_FALSE(cropCopy({-450, 0, 1000, 50, 30, false, false}, false, false, {10, 10}, target))
        << "a turned copy is not cropped";
}

}  // namespace

namespace {

float areaOf(const TexturedVertex& a, const TexturedVertex& b, const TexturedVertex& c) {
    Vec2 ab = b.position - a.position, ac = c.position - a.position;
    return std::fabs(ab.x * ac.y - ab.y * ac.x) / 2;
}

}  // namespace

TEST(SplitFan, EveryPieceFitsTheAreaTheWholeIsCoveredAndTheTextureStaysPut) {
    // A screen-sized square, its texture running 0 to 1 across and down.
    const std::vector<TexturedVertex> square = {corner(0, 0, 0, 0), corner(1024, 0, 1, 0),
                                                corner(1024, 768, 1, 1), corner(0, 768, 0, 1)};
    for (float maxArea : {1e9f, 393216.0f, 30000.0f, 8192.0f}) {
        SCOPED_TRACE(maxArea);
        std::vector<TexturedVertex> pieces = splitFan(square, maxArea);
        ASSERT_EQ(pieces.size() % 3, 0u);
        ASSERT_GE(pieces.size(), 6u);
        float covered = 0;
        for (std::size_t i = 0; i < pieces.size(); i += 3) {
            float area = areaOf(pieces[i], pieces[i + 1], pieces[i + 2]);
            EXPECT_LE(area, maxArea);
            covered += area;
        }
        EXPECT_NEAR(covered, 1024.0f * 768.0f, 1);
        for (const TexturedVertex& p : pieces) {
            EXPECT_FLOAT_EQ(p.uv.x, p.position.x / 1024);
            EXPECT_FLOAT_EQ(p.uv.y, p.position.y / 768);
        }
    }
}
