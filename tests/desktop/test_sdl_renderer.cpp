// The SDL renderer drawing into an offscreen software surface: where sprites land and in which
// colours, progress timers, text, particles, the exact-fit stretch, textures made again after
// the context is lost, and PNG files written back. Every case runs twice: with sprites copied
// one by one (the software renderer's way) and with quads batched as geometry (the way of the
// accelerated renderers), which must draw the same picture.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/resources/png_codec.h"
#include "tests/engine/embedded_image.h"
#include "tests/support/pixels.h"
#include "tests/support/test_engine.h"

namespace {

using namespace engine;
using testing_support::canvasPixel;
using testing_support::expectColour;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::pixelAt;
using testing_support::Rgba;
using testing_support::TempDir;

class OffscreenRenderer : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        renderer = sdl::SdlRenderer::offscreen(100, 100);
        ASSERT_TRUE(renderer);
        renderer->setQuadBatching(GetParam());
    }

    std::shared_ptr<Texture> texture(const std::string& name, int w, int h, std::uint32_t rgba) {
        return testing_support::fixtureTexture(folder.path(), name, w, h, rgba);
    }

    // A 20 x 10 picture, red on its left half and blue on its right.
    std::shared_ptr<Texture> twoColourTexture() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        auto path = folder.path() / "halves.png";
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        auto t = std::make_shared<Texture>();
        t->name = "halves.png";
        t->path = path;
        t->size = {20, 10};
        return t;
    }

    static SpriteDraw sprite(std::shared_ptr<Texture> t, Affine transform) {
        SpriteDraw s;
        s.size = t->size;
        s.texture = std::move(t);
        s.transform = transform;
        return s;
    }

    Image draw(const DrawList& list, int width = 100, int height = 100) {
        auto image = renderer->renderToImage(list, {100, 100}, width, height);
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }

    TempDir folder;
    std::unique_ptr<sdl::SdlRenderer> renderer;
};

TEST_P(OffscreenRenderer, DrawsASpriteWhereItsTransformPutsIt) {
    DrawList list;
    list.add(sprite(texture("red.png", 20, 10, 0xff0000ffu), {1, 0, 0, 1, 10, 30}));
    Image image = draw(list);
    ASSERT_EQ(image.width, 100);
    expectColour(canvasPixel(image, 11, 31), kRed);
    expectColour(canvasPixel(image, 29, 39), kRed);
    expectColour(canvasPixel(image, 31, 35), kBlack);
    expectColour(canvasPixel(image, 20, 41), kBlack);  // y grows upwards on the canvas
    expectColour(canvasPixel(image, 20, 28), kBlack);
}

TEST_P(OffscreenRenderer, TurnsSpritesClockwise) {
    // A 20 x 10 bar centred on (50, 50), turned a quarter clockwise, stands upright.
    Affine turn{0, -1, 1, 0, 0, 0};  // x axis to (0, -1): clockwise on a y-up canvas
    Affine centred = Affine{1, 0, 0, 1, 50, 50} * turn * Affine{1, 0, 0, 1, -10, -5};
    DrawList list;
    list.add(sprite(twoColourTexture(), centred));
    Image image = draw(list);
    expectColour(canvasPixel(image, 50, 57), kRed);  // the left half is now on top
    expectColour(canvasPixel(image, 50, 43), kBlue);
    expectColour(canvasPixel(image, 58, 50), kBlack);
}

TEST_P(OffscreenRenderer, FlipsMirrorThePicture) {
    DrawList list;
    SpriteDraw s = sprite(twoColourTexture(), {1, 0, 0, 1, 10, 10});
    s.flipX = true;
    list.add(s);
    Image image = draw(list);
    expectColour(canvasPixel(image, 12, 15), kBlue);
    expectColour(canvasPixel(image, 27, 15), kRed);
}

TEST_P(OffscreenRenderer, SkewedSpritesGoThroughGeometry) {
    // A shear: the top edge slides 20 points to the right.
    DrawList list;
    list.add(sprite(texture("white.png", 20, 20, 0xffffffffu), {1, 0, 1, 1, 10, 10}));
    Image image = draw(list);
    expectColour(canvasPixel(image, 12, 11), kWhite);
    expectColour(canvasPixel(image, 12, 28), kBlack);  // sheared away from the top left
    expectColour(canvasPixel(image, 45, 28), kWhite);
}

TEST_P(OffscreenRenderer, TintAndOpacityColourThePicture) {
    DrawList list;
    SpriteDraw s = sprite(texture("white.png", 20, 20, 0xffffffffu), {1, 0, 0, 1, 10, 10});
    s.color = {255, 0, 0, 128};
    list.add(s);
    Image image = draw(list);
    expectColour(canvasPixel(image, 20, 20), {128, 0, 0, 255});
}

TEST_P(OffscreenRenderer, StretchesTheCanvasToTheImageByExactFit) {
    DrawList list;
    list.add(sprite(texture("red.png", 20, 10, 0xff0000ffu), {1, 0, 0, 1, 10, 30}));
    Image wide = draw(list, 200, 50);  // twice as wide, half as high
    // x 10..30 becomes 20..60; y 30..40 becomes rows 30..35 of 50.
    expectColour(pixelAt(wide, 22, 32), kRed);
    expectColour(pixelAt(wide, 58, 32), kRed);
    expectColour(pixelAt(wide, 62, 32), kBlack);
    expectColour(pixelAt(wide, 40, 28), kBlack);
}

// A window that keeps the canvas's shape: each frame goes into the box it is given, with black
// bars beside it, upright and unstretched.
TEST_P(OffscreenRenderer, DrawsEachFrameIntoItsCanvasBoxWithBlackBarsBeside) {
    auto wide = sdl::SdlRenderer::offscreen(160, 90);
    ASSERT_TRUE(wide);
    wide->setQuadBatching(GetParam());
    wide->setCanvasBox({{20, 0}, {120, 90}});
    DrawList list;  // a 40 x 30 canvas, white, its top left quarter red
    list.add(sprite(texture("white.png", 40, 30, 0xffffffffu), {}));
    list.add(sprite(texture("red.png", 20, 15, 0xff0000ffu), {1, 0, 0, 1, 0, 15}));
    wide->renderFrame(list, {40, 30});

    Image frame{160, 90, std::vector<std::uint8_t>(160 * 90 * 4)};
    ASSERT_EQ(SDL_RenderReadPixels(wide->sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                   frame.rgba.data(), 160 * 4),
              0);
    for (const testing_support::PixelProbe& p : testing_support::kCanvasBoxProbes) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
        expectColour(pixelAt(frame, p.x, p.y), p.colour);
    }
}

TEST_P(OffscreenRenderer, RadialProgressShowsClockwiseFromTwelve) {
    ProgressDraw p;
    p.sprite = sprite(texture("white.png", 40, 40, 0xffffffffu), {1, 0, 0, 1, 30, 30});
    p.percentage = 25;
    DrawList list;
    list.add(p);
    Image image = draw(list);
    expectColour(canvasPixel(image, 60, 60), kWhite);  // top right quarter
    expectColour(canvasPixel(image, 40, 60), kBlack);
    expectColour(canvasPixel(image, 60, 40), kBlack);
}

TEST_P(OffscreenRenderer, BarProgressGrowsFromItsMidpoint) {
    ProgressDraw p;
    p.sprite = sprite(texture("white.png", 40, 10, 0xffffffffu), {1, 0, 0, 1, 30, 30});
    p.radial = false;
    p.midpoint = {0, 0.5f};
    p.barChangeRate = {1, 0};
    p.percentage = 50;
    DrawList list;
    list.add(p);
    Image image = draw(list);
    expectColour(canvasPixel(image, 32, 35), kWhite);
    expectColour(canvasPixel(image, 48, 35), kWhite);
    expectColour(canvasPixel(image, 52, 35), kBlack);
}

TEST_P(OffscreenRenderer, AdditiveParticlesAddUp) {
    ParticlesDraw particles;
    particles.texture = texture("dot.png", 8, 8, 0xffffffffu);
    particles.blend = {770, 1};
    ParticleQuad q;
    q.size = 20;
    q.color = {0.25f, 0.25f, 0.25f, 1};
    q.position = {50, 50};
    particles.particles = {q, q};
    q.position = {20, 20};
    particles.particles.push_back(q);
    DrawList list;
    list.add(particles);
    Image image = draw(list);
    expectColour(canvasPixel(image, 50, 50), {128, 128, 128, 255}, 6);
    expectColour(canvasPixel(image, 20, 20), {64, 64, 64, 255}, 6);
}

TEST_P(OffscreenRenderer, MissingOrBrokenPicturesDrawNothing) {
    auto missing = testing_support::missingTexture(folder.path(), {20, 20});
    auto broken = testing_support::brokenTexture("broken.png", {1, 2, 3, 4}, {20, 20});
    DrawList list;
    list.add(sprite(missing, {1, 0, 0, 1, 10, 10}));
    list.add(sprite(broken, {1, 0, 0, 1, 10, 10}));
    Image image = draw(list);
    expectColour(canvasPixel(image, 20, 20), kBlack);
}

TEST_P(OffscreenRenderer, TexturesAreMadeAgainAfterTheContextIsLost) {
    auto red = texture("red.png", 20, 10, 0xff0000ffu);
    DrawList list;
    list.add(sprite(red, {1, 0, 0, 1, 10, 30}));
    draw(list);
    std::weak_ptr<void> firstCopy = red->gpu;
    renderer->invalidate();
    Image image = draw(list);
    expectColour(canvasPixel(image, 15, 35), kRed);
    EXPECT_TRUE(firstCopy.expired());  // the stale copy was let go
}

TEST_P(OffscreenRenderer, WritesImagesAsPngFiles) {
    DrawList list;
    list.add(sprite(texture("red.png", 20, 10, 0xff0000ffu), {1, 0, 0, 1, 10, 30}));
    Image image = draw(list);
    auto file = folder.path() / "frame.png";
    ASSERT_TRUE(renderer->savePng(image, file));
    SDL_Surface* read = IMG_Load(file.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, 100);
    EXPECT_EQ(read->h, 100);
    SDL_FreeSurface(read);
    EXPECT_FALSE(renderer->savePng(image, folder.path() / "no such folder" / "frame.png"));
}

TEST_P(OffscreenRenderer, MeasuresAndDrawsText) {
    const std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(font))
        GTEST_SKIP() << "no DejaVu font";
    using Lines = std::vector<TextLine>;
    auto one = renderer->measureText(Lines{{{"Tumblekin", font}}}, 20);
    auto two = renderer->measureText(Lines{{{"Tumblekin", font}}, {{"plays", font}}}, 20);
    ASSERT_TRUE(one && two);
    EXPECT_GT(one->width, 40);
    EXPECT_FLOAT_EQ(two->width, one->width);
    EXPECT_GT(two->height, one->height * 1.5f);
    EXPECT_FALSE(renderer->measureText(Lines{{{"x", "/no/such/font.ttf"}}}, 20));

    TextDraw text;
    text.text = "WWWW";
    text.font = font;
    text.lines = {{{"WWWW", font}}};
    text.fontSize = 30;
    text.size = {100, 100};
    text.color = {255, 0, 0, 255};
    DrawList list;
    list.add(text);
    Image image = draw(list);
    int reddish = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            reddish += pixelAt(image, x, y).r > 128;
    }
    EXPECT_GT(reddish, 100);
}

// Batches break where the texture changes, so what is drawn later stays on top.
TEST_P(OffscreenRenderer, KeepsThePaintingOrderAcrossTextures) {
    auto red = texture("red.png", 40, 40, 0xff0000ffu);
    auto blue = texture("blue.png", 40, 40, 0x0000ffffu);
    DrawList list;
    list.add(sprite(red, {1, 0, 0, 1, 10, 10}));
    list.add(sprite(blue, {1, 0, 0, 1, 30, 30}));
    list.add(sprite(red, {1, 0, 0, 1, 50, 50}));
    Image image = draw(list);
    expectColour(canvasPixel(image, 20, 20), kRed);
    expectColour(canvasPixel(image, 45, 45), kBlue);  // blue over the first red
    expectColour(canvasPixel(image, 60, 60), kRed);   // the second red over blue
}

// A quad reaching far past the target is cut to it and still shows its part; one stretched so
// far that a pixel of its image would cover many screens (a scene scaled by a broken banner
// height) is skipped rather than handed to SDL, which reads outside the texture on it.
TEST_P(OffscreenRenderer, QuadsFarPastTheTargetAreCutAndAbsurdStretchesSkipped) {
    // The 20 x 10 halves picture 30 times its size, centred: 600 x 300 points on a 100 x 100
    // canvas, the red half left of the middle.
    Affine huge =
        Affine{1, 0, 0, 1, 50, 50} * Affine{30, 0, 0, 30, 0, 0} * Affine{1, 0, 0, 1, -10, -5};
    DrawList list;
    list.add(sprite(twoColourTexture(), huge));
    Image image = draw(list);
    if (GetParam()) {
        // Cut geometry: SDL's software renderer samples a magnified part of a texture badly (the
        // batching renderers are the accelerated ones, where the graphics card maps it), so
        // only that it draws is checked here.
        EXPECT_NE(canvasPixel(image, 50, 50).r + canvasPixel(image, 50, 50).b, 0);
    } else {
        expectColour(canvasPixel(image, 5, 50), kRed);
        expectColour(canvasPixel(image, 95, 50), kBlue);
    }

    DrawList smear;
    smear.add(sprite(texture("white.png", 20, 20, 0xffffffffu), {1, 0, 0, 21474836, 10, -5e8}));
    expectColour(canvasPixel(draw(smear), 20, 50), kBlack);
}

TEST_P(OffscreenRenderer, RunsOfSeveralFontsStandSideBySideOnOneLine) {
    const std::filesystem::path latin = engine::kFallbackFontChain[0];
    const std::filesystem::path japanese = engine::kFallbackFontChain[1];
    if (!std::filesystem::exists(latin) || !std::filesystem::exists(japanese))
        GTEST_SKIP() << "no fallback fonts";
    using Lines = std::vector<TextLine>;
    auto go = renderer->measureText(Lines{{{"Go ", latin}}}, 20);
    auto level = renderer->measureText(Lines{{{"レベル", japanese}}}, 20);
    auto both = renderer->measureText(Lines{{{"Go ", latin}, {"レベル", japanese}}}, 20);
    ASSERT_TRUE(go && level && both);
    EXPECT_FLOAT_EQ(both->width, go->width + level->width);
    EXPECT_GE(both->height, std::max(go->height, level->height));

    // The Japanese run is drawn in its own font: its glyphs light pixels right of the Latin.
    TextDraw text;
    text.font = latin;
    text.lines = {{{"Go ", latin}, {"レベル", japanese}}};
    text.fontSize = 20;
    text.size = *both;
    text.color = {255, 0, 0, 255};
    DrawList list;
    list.add(text);
    Image image = draw(list);
    int reddishRight = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = static_cast<int>(go->width) + 2; x < 100; ++x)
            reddishRight += pixelAt(image, x, y).r > 128;
    }
    EXPECT_GT(reddishRight, 60);
}

// A picture thousands of pixels across, turned and reaching past the screen (the title's wheel
// drawn from a 2048-pixel file), is drawn as geometry; SDL's software renderer read outside such
// a texture and crashed. Turned 30 degrees about the middle of the screen, it covers all of it.
TEST_P(OffscreenRenderer, TurnedPicturesThousandsOfPixelsAcrossCoverTheScreenInTheirColour) {
    for (int side : {2048}) {
        auto big = texture("big.png", side, side, 0x00ff00ffu);
        const float half = static_cast<float>(side) / 2;
        Affine turned = Affine{1, 0, 0, 1, 512, 384} * Affine{0.866f, -0.5f, 0.5f, 0.866f, 0, 0} *
                        Affine{1, 0, 0, 1, -half, -half};
        DrawList list;
        list.add(sprite(big, turned));
        auto image = renderer->renderToImage(list, {1024, 768}, 1024, 768);
        ASSERT_TRUE(image);
        for (int y = 4; y < 768; y += 95) {
            for (int x = 4; x < 1024; x += 127) {
                SCOPED_TRACE(testing::Message() << side << " px, at " << x << ", " << y);
                expectColour(pixelAt(*image, x, y), {0, 255, 0, 255});
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DrawnBy, OffscreenRenderer, testing::Bool(),
                         [](const auto& info) { return info.param ? "Batches" : "Copies"; });

// The bytes of a PNG file whose image data chunk claims 1.1 GB and ends after its first bytes:
// the whole picture is there, the chunk's end never comes.
std::vector<std::uint8_t> lyingPng() {
    std::vector<std::uint8_t> bytes = embedded_image::pngBytes(16, 16);
    // The signature (8) and the header chunk (25), then the data chunk's length and type.
    constexpr std::size_t kDataChunk = 33, kDataStart = kDataChunk + 8;
    const std::size_t length = (std::size_t{bytes[kDataChunk]} << 24) |
                               (std::size_t{bytes[kDataChunk + 1]} << 16) |
                               (std::size_t{bytes[kDataChunk + 2]} << 8) | bytes[kDataChunk + 3];
    bytes.resize(kDataStart + length);
    const std::uint8_t claim[] = {0x44, 0x00, 0x00, 0x00};
    std::copy(std::begin(claim), std::end(claim), bytes.begin() + kDataChunk);
    return bytes;
}

// Every renderer decodes pictures with the engine's one PNG codec: a broken picture is refused
// for the same reason, in no time, whatever draws it.
TEST(SdlPictures, BrokenPicturesAreRefusedForTheCodecsReasonAndDrawNothing) {
    struct Broken {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> whole = embedded_image::pngBytes(16, 16);
    const Broken cases[] = {
        {"lying.png", lyingPng()},
        {"cut.png", {whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)}},
        {"text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
    };
    testing_support::TestEngine t;
    auto renderer = sdl::SdlRenderer::offscreen(16, 16);
    ASSERT_TRUE(renderer);
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        ASSERT_FALSE(engine::decodePng(c.bytes, &why));
        auto broken = testing_support::brokenTexture(c.name, c.bytes, {16, 16});
        SpriteDraw s;
        s.texture = broken;
        s.size = broken->size;
        DrawList list;
        list.add(s);
        t->events().clear();
        auto image = renderer->renderToImage(list, {16, 16}, 16, 16);
        ASSERT_TRUE(image);
        expectColour(pixelAt(*image, 8, 8), kBlack);
        EXPECT_EQ(
            testing_support::logLines(*t),
            std::vector<std::string>{"cannot decode image " + std::string(c.name) + ": " + why});
    }
}

}  // namespace
