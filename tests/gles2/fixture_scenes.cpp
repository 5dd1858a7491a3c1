/*
 * Builds a fixed list of small scenes for drawing tests and compares the pictures rendered from
 * them. Each scene is a named list of draw commands covering one ability: transforms, flips,
 * tints, progress shapes, text, particles or blending. They share a few textures generated into
 * the given folder, so equal colours can be expected wherever they are drawn. The comparison looks
 * only at even areas of the reference picture, and a helper writes two pictures next to each other
 * for inspection by eye.
 */
#include "tests/gles2/fixture_scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/resources/font_lookup.h"
#include "engine/resources/png_codec.h"
#include "tests/support/test_engine.h"

namespace gles2_testing {

namespace {

using namespace engine;

// Red top left, green top right, blue bottom left, yellow bottom right.
std::uint32_t quarters(int x, int y, int w, int h) {
    // Four different corners make any wrong turn, flip or mirroring visible. In a 40 by 30 picture
    // the halves meet at x 20 and y 15, so pixel (19, 14) is red and (20, 15) yellow. Colours are
    // packed with red in the highest byte and alpha in the lowest.
    bool right = x >= w / 2, bottom = y >= h / 2;
    if (!right && !bottom)
        return 0xff0000ffu;
    if (right && !bottom)
        return 0x00ff00ffu;
    if (!right)
        return 0x0000ffffu;
    return 0xffff00ffu;
}

// A soft white disc: opaque in the middle, fading to nothing at its rim.
std::uint32_t disc(int x, int y, int size) {
    float r = size / 2.0f;
    float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
    auto a = static_cast<std::uint32_t>(d >= 1 ? 0 : std::lround(255 * (1 - d)));
    return 0xffffff00u | a;
}

// A node's transform: at `p`, turned clockwise by `degrees`, scaled, its image centred on p.
Affine placed(Vec2 p, float degrees, float sx, float sy, Size size) {
    float r = degreesToRadians(degrees);
    float c = std::cos(r), s = std::sin(r);
    Affine turn{c * sx, -s * sx, s * sy, c * sy, p.x, p.y};
    // The right-hand factor applies first: it moves the picture's centre to the origin, so the
    // turn and scale happen around the centre and not a corner. For the 40 by 30 picture, its
    // point (20, 15) goes to (0, 0) and then to p.
    return turn * Affine{1, 0, 0, 1, -size.width / 2, -size.height / 2};
}

SpriteDraw sprite(std::shared_ptr<Texture> t, Affine transform, Color4B color = {},
                  BlendFunc blend = {}) {
    SpriteDraw s;
    // The size must be read before the texture pointer is moved away on the next line.
    s.size = t->size;
    s.texture = std::move(t);
    s.transform = transform;
    s.color = color;
    s.blend = blend;
    return s;
}

}  // namespace

// The textures are made once and shared by the scenes that use them. The order and names of the
// scenes are the same on every call.
std::vector<FixtureScene> fixtureScenes(const std::filesystem::path& folder) {
    auto four = testing_support::fixtureTexture(
        folder, "quarters.png", 40, 30, [](int x, int y) { return quarters(x, y, 40, 30); });
    auto white = testing_support::fixtureTexture(folder, "white.png", 16, 16,
                                                 [](int, int) { return 0xffffffffu; });
    auto soft = testing_support::fixtureTexture(folder, "disc.png", 32, 32,
                                                [](int x, int y) { return disc(x, y, 32); });
    auto stripes =
        testing_support::fixtureTexture(folder, "stripes.png", 200, 150, [](int x, int y) {
            // The backdrop: columns of teal, orange and grey, darker at the bottom.
            std::uint32_t shade = 255 - static_cast<std::uint32_t>(y * 100 / 150);
            std::uint32_t columns[] = {
                (0u << 24) | ((shade * 3 / 4) << 16) | (shade << 8),
                (shade << 24) | ((shade / 2) << 16) | (0u << 8),
                ((shade / 2) << 24) | ((shade / 2) << 16) | ((shade / 2) << 8)};
            // Columns are 40 pixels wide and repeat after three, so the 200 pixels show teal,
            // orange, grey, teal, orange. The final byte makes them opaque.
            return columns[(x / 40) % 3] | 0xffu;
        });
    const Affine atOrigin{};

    std::vector<FixtureScene> scenes;
    // The returned reference points into the vector and may become invalid with the next call, so
    // each scene must be filled completely before another is begun.
    auto scene = [&](std::string name) -> DrawList& {
        scenes.push_back({std::move(name), {}});
        return scenes.back().list;
    };

    {
        DrawList& l = scene("turned and scaled");
        l.add(sprite(four, placed({60, 75}, 30, 1.5f, 1.5f, four->size)));
        l.add(sprite(four, placed({150, 80}, -100, 1.0f, 2.0f, four->size)));
    }
    for (auto [name, fx, fy] :
         {std::tuple{"flipped across", true, false}, std::tuple{"flipped upside down", false, true},
          std::tuple{"flipped both ways", true, true}}) {
        // The slight turn shows whether the flip is applied to the picture itself, before its
        // transform.
        DrawList& l = scene(name);
        SpriteDraw s = sprite(four, placed({100, 75}, 15, 2.5f, 2.5f, four->size));
        s.flipX = fx;
        s.flipY = fy;
        l.add(s);
    }
    {
        // Reaches a mirrored picture through the transform instead of the flip flags.
        DrawList& l = scene("mirrored by a negative scale");
        l.add(sprite(four, placed({100, 75}, 0, -2.5f, 2.0f, four->size)));
    }
    {
        DrawList& l = scene("skewed");
        // Given directly, so the picture hangs from its corner and not its centre: the corner at
        // (40, 30) lands at x 2 * 40 + 1.5 * 30 + 30 = 155 and y 2.5 * 30 + 20 = 95.
        l.add(sprite(four, Affine{2, 0, 1.5f, 2.5f, 30, 20}));
    }
    {
        DrawList& l = scene("tinted and faded");
        l.add(sprite(stripes, atOrigin));
        l.add(sprite(white, placed({50, 75}, 0, 4, 4, white->size), {255, 128, 0, 255}));
        l.add(sprite(white, placed({150, 75}, 20, 4, 4, white->size), {40, 200, 255, 120}));
        l.add(sprite(four, placed({100, 40}, 0, 1.5f, 1.5f, four->size), {255, 255, 255, 60}));
    }
    for (float percentage : {12.0f, 37.5f, 62.0f, 100.0f}) {
        // The name drops the fraction, so 37.5 appears as 37; values here must differ in their
        // whole part to keep the names distinct.
        DrawList& l = scene("radial progress at " + std::to_string(static_cast<int>(percentage)));
        ProgressDraw p;
        p.sprite = sprite(four, placed({60, 75}, 0, 2.5f, 3.0f, four->size));
        p.percentage = percentage;
        l.add(p);
        // The same command goes in a second time with another sprite, the opposite direction and
        // an off-centre midpoint; the percentage carries over.
        p.sprite = sprite(white, placed({155, 75}, 0, 4, 4, white->size), {90, 255, 90, 255});
        p.reverse = true;
        p.midpoint = {0.3f, 0.6f};
        l.add(p);
    }
    for (float percentage : {25.0f, 70.0f}) {
        DrawList& l = scene("bar progress at " + std::to_string(static_cast<int>(percentage)));
        ProgressDraw across;
        across.radial = false;
        across.sprite = sprite(four, placed({70, 100}, 0, 3.0f, 1.2f, four->size));
        // The bar grows from its midpoint along the axis named by the change rate: here from the
        // left edge, in the copy below from the lower edge, and in the last from the centre both
        // ways. At 25 percent this one shows 10 of the picture's 40 columns.
        across.midpoint = {0, 0.5f};
        across.barChangeRate = {1, 0};
        across.percentage = percentage;
        l.add(across);
        ProgressDraw up = across;
        up.sprite = sprite(four, placed({160, 75}, 0, 1.2f, 4.0f, four->size));
        up.midpoint = {0.5f, 0};
        up.barChangeRate = {0, 1};
        l.add(up);
        ProgressDraw middle = across;
        middle.sprite = sprite(four, placed({70, 30}, 0, 3.0f, 1.2f, four->size));
        middle.midpoint = {0.5f, 0.5f};
        l.add(middle);
    }
    {
        DrawList& l = scene("label");
        l.add(sprite(stripes, atOrigin));
        TextDraw t;
        FontLookup fonts(folder);
        t.font = kFallbackFontPath;
        t.fontSize = 64;
        // Mixes Latin and Cyrillic letters with a line break, so the layout has to handle more
        // than one script and more than one line.
        t.text = "HiЖ\nMW";
        t.lines = fonts.layout(t.text, fonts.chainFor(kFallbackFontPath));
        t.size = {160, 140};
        t.transform = Affine{1, 0, 0, 1, 20, 5};
        t.color = {122, 20, 200, 255};
        l.add(t);
    }
    // The numbers are OpenGL blend factors, source first: 770 is source alpha, 771 one minus
    // source alpha and 1 is one.
    for (auto [name, blend] : {std::pair{"particles by alpha", BlendFunc{770, 771}},
                               std::pair{"particles adding light", BlendFunc{770, 1}},
                               std::pair{"particles adding one to one", BlendFunc{1, 1}},
                               std::pair{"particles premultiplied", BlendFunc{1, 771}}}) {
        DrawList& l = scene(name);
        l.add(sprite(stripes, atOrigin));
        ParticlesDraw burst;
        burst.texture = white;
        burst.blend = blend;
        // Seeding again inside every scene gives all four the same forty particles, so they differ
        // only in blending.
        std::srand(7);
        for (int i = 0; i < 40; ++i) {
            ParticleQuad q;
            // Values in braces are evaluated from left to right, which fixes which random number
            // becomes x and which y. Here x lies in 20 to 179 and y in 20 to 129.
            q.position = {20.0f + static_cast<float>(std::rand() % 160),
                          20.0f + static_cast<float>(std::rand() % 110)};
            q.size = 20.0f + static_cast<float>(std::rand() % 30);
            q.rotation = static_cast<float>(std::rand() % 360);
            q.color = {static_cast<float>(std::rand() % 100) / 100.0f,
                       static_cast<float>(std::rand() % 100) / 100.0f, 0.8f,
                       0.4f + static_cast<float>(std::rand() % 60) / 100.0f};
            burst.particles.push_back(q);
        }
        l.add(burst);
    }
    // 774 is the OpenGL factor for the destination colour; with 0 for the destination it
    // multiplies the sprite with what is already there. The striped backdrop gives the blending
    // something to act on.
    for (auto [name, blend] : {std::pair{"sprite adding light", BlendFunc{770, 1}},
                               std::pair{"sprite multiplying", BlendFunc{774, 0}}}) {
        DrawList& l = scene(name);
        l.add(sprite(stripes, atOrigin));
        l.add(sprite(four, placed({70, 75}, 10, 3, 3, four->size), {255, 255, 255, 200}, blend));
        l.add(sprite(white, placed({160, 75}, 0, 3, 6, white->size), {200, 100, 50, 255}, blend));
    }
    return scenes;
}

// Counts the pixels whose red, green or blue differs by more than the tolerance; alpha is ignored.
// Only pixels in even surroundings count, because renderers may place an edge slightly differently
// without either being wrong.
Difference compareImages(const Image& reference, const Image& other, int tolerance) {
    Difference d;
    if (reference.width != other.width || reference.height != other.height) {
        // Pictures of different size count as one compared and one differing pixel, a complete
        // mismatch, since no pixels can be paired.
        d.compared = d.differing = 1;
        d.worst = 255;
        return d;
    }
    const int w = reference.width, h = reference.height;
    auto at = [w](const Image& image, int x, int y, int channel) {
        return int{image.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + channel]};
    };
    // A pixel is judged by the 5 by 5 square around it, which counts as even when no colour
    // channel varies by more than 40 there.
    constexpr int kReach = 2, kFlat = 40;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool flat = true;
            for (int channel = 0; channel < 3 && flat; ++channel) {
                int lo = 255, hi = 0;
                // The square is cut off at the picture's borders. Evenness is taken from the
                // reference alone: beside a border of red and green the red channel spans 255, so
                // the pixels within two of it are left out.
                for (int ny = std::max(0, y - kReach); ny <= std::min(h - 1, y + kReach); ++ny) {
                    for (int nx = std::max(0, x - kReach); nx <= std::min(w - 1, x + kReach);
                         ++nx) {
                        lo = std::min(lo, at(reference, nx, ny, channel));
                        hi = std::max(hi, at(reference, nx, ny, channel));
                    }
                }
                flat = hi - lo <= kFlat;
            }
            if (!flat)
                continue;
            ++d.compared;
            int worst = 0;
            for (int channel = 0; channel < 3; ++channel)
                worst = std::max(worst,
                                 std::abs(at(reference, x, y, channel) - at(other, x, y, channel)));
            // A difference equal to the tolerance still passes. The worst value below is kept for
            // every compared pixel, including those within the tolerance.
            d.differing += worst > tolerance;
            d.worst = std::max(d.worst, worst);
        }
    }
    return d;
}

void writeSideBySide(const Image& a, const Image& b, const std::filesystem::path& file) {
    Image both{a.width + b.width, std::max(a.height, b.height), {}};
    // Filled with transparent black, which stays visible below the shorter picture when the
    // heights differ.
    both.rgba.assign(static_cast<std::size_t>(both.width) * both.height * 4, 0);
    auto blit = [&both](const Image& from, int left) {
        for (int y = 0; y < from.height; ++y) {
            // Copies one row at a time because the rows of the joint picture are longer. With two
            // pictures 200 wide, row 1 of the second starts at byte (1 * 400 + 200) * 4 = 2400.
            std::copy_n(&from.rgba[static_cast<std::size_t>(y) * from.width * 4], from.width * 4,
                        &both.rgba[(static_cast<std::size_t>(y) * both.width + left) * 4]);
        }
    };
    blit(a, 0);
    blit(b, a.width);
    engine::writePngFile(both, file);
}

}  // namespace gles2_testing
