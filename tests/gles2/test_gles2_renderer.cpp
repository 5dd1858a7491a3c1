// The GLES2 renderer on its own, in a real context: where pictures land in captures, batching
// into few draw calls, a lost context, broken pictures, PNG files, and text with its fallback
// fonts. (Its pixels against the SDL renderer's: test_gles2_matches_sdl.cpp.)

#include <gtest/gtest.h>

#include <fstream>

#include "engine/backends/gles2/gles2_renderer.h"
#include "engine/resources/font_lookup.h"
#include "engine/resources/png_codec.h"
#include "tests/gles2/gl_context.h"
#include "tests/support/pixels.h"
#include "tests/support/test_engine.h"

namespace {

using namespace engine;
using testing_support::canvasPixel;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::Rgba;
using testing_support::TempDir;

// Each test gets its own fixture object, so picture names such as red.png can repeat between tests
// without sharing a folder. The renderer member is built with the fixture, while the shared
// context from main is current. A test that makes a context of its own must therefore end with
// GlContext::restore(), or the next fixture would start without the shared one.
class Gles2Renderer : public testing::Test {
  protected:
    // The colour is packed with red in the highest byte and alpha in the lowest: 0x0000ffff is
    // opaque blue.
    std::shared_ptr<Texture> texture(const std::string& name, int w, int h, std::uint32_t rgba) {
        return testing_support::fixtureTexture(folder.path(), name, w, h, rgba);
    }

    // Places the picture unscaled with its lower left corner at `at`. The size must be read before
    // the texture pointer is moved into the sprite, because `t` is empty afterwards.
    static SpriteDraw sprite(std::shared_ptr<Texture> t, Vec2 at, BlendFunc blend = {}) {
        SpriteDraw s;
        s.size = t->size;
        s.texture = std::move(t);
        s.transform = Affine{1, 0, 0, 1, at.x, at.y};
        s.blend = blend;
        return s;
    }

    // One canvas unit is one pixel here, so probes can use sprite coordinates directly. A failed
    // capture is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
    // value, and the caller then gets an empty image.
    Image draw(gles2::Gles2Renderer& r, const DrawList& list) {
        auto image = r.renderToImage(list, {100, 100}, 100, 100);
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }

    TempDir folder;
    gles2::Gles2Renderer renderer{100, 100};
};

TEST_F(Gles2Renderer, CapturesCountRowsFromTheTopOfTheCanvas) {
    DrawList list;
    list.add(sprite(texture("red.png", 20, 10, 0xff0000ffu), {10, 80}));  // near the top
    list.add(sprite(texture("blue.png", 20, 10, 0x0000ffffu), {60, 5}));  // near the bottom
    Image image = draw(renderer, list);
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 100);
    // Canvas y 85 is row 100 - 1 - 85 = 14, inside the red sprite's rows 10 to 19. The two black
    // probes below lie where the sprites would land if the capture were upside down.
    EXPECT_EQ(canvasPixel(image, 20, 85), kRed);
    EXPECT_EQ(canvasPixel(image, 70, 10), kBlue);
    EXPECT_EQ(canvasPixel(image, 20, 10), kBlack);
    EXPECT_EQ(canvasPixel(image, 70, 85), kBlack);
}

TEST_F(Gles2Renderer, ConsecutiveQuadsOfOneTextureAndBlendAreOneDrawCall) {
    auto red = texture("red.png", 8, 8, 0xff0000ffu);
    auto blue = texture("blue.png", 8, 8, 0x0000ffffu);
    struct Case {
        const char* what;
        std::vector<std::pair<std::shared_ptr<Texture>, BlendFunc>> quads;
        int drawCalls;
    };
    // {770, 771} and {1, 771} are different numbers, yet the table expects them to share a call,
    // so batches cannot be split on the raw pair alone.
    const BlendFunc alpha{770, 771}, add{770, 1};
    const std::vector<Case> cases = {
        {"one texture, one blend", {{red, alpha}, {red, alpha}, {red, alpha}, {red, alpha}}, 1},
        {"blend pairs that draw alike stay together", {{red, alpha}, {red, {1, 771}}}, 1},
        {"a texture change", {{red, alpha}, {red, alpha}, {blue, alpha}, {blue, alpha}}, 2},
        {"alternating textures", {{red, alpha}, {blue, alpha}, {red, alpha}}, 3},
        {"a blend change", {{red, alpha}, {red, add}, {red, alpha}}, 3},
    };
    for (const Case& c : cases) {
        DrawList list;
        float x = 0;
        // x grows before each use, so the 8-wide quads stand at 10, 20, 30 and 40 without
        // overlapping. Even so, red, blue, red must stay three calls: a quad joins only the batch
        // directly before it.
        for (const auto& [t, blend] : c.quads)
            list.add(sprite(t, {x += 10, 10}, blend));
        // The image is not needed, only the count it leaves behind. One renderer serves all the
        // cases, so the count must start anew with each drawing.
        draw(renderer, list);
        EXPECT_EQ(renderer.lastDrawCalls(), c.drawCalls) << c.what;
    }
}

TEST_F(Gles2Renderer, ALostContextIsDrawnAgainFromScratch) {
    auto red = texture("red.png", 20, 10, 0xff0000ffu);
    auto blue = texture("blue.png", 20, 10, 0x0000ffffu);
    DrawList list;
    list.add(sprite(red, {10, 30}));
    list.add(sprite(blue, {50, 30}));
    {
        auto first = gles2::EglPbuffer::create(16, 16);
        ASSERT_TRUE(first);
        // This renderer lives in the inner block so that it is destroyed before restore() makes
        // the shared context current, and its clean-up cannot touch names there.
        gles2::Gles2Renderer r(100, 100);
        draw(r, list);
        first.reset();  // the host's surface is gone, and its context with it

        // A new context names its first texture as the old one did: reusing the old names
        // would draw the wrong picture or nothing.
        auto second = gles2::EglPbuffer::create(16, 16);
        ASSERT_TRUE(second);
        // This has to come before the next draw, which would otherwise use texture names that
        // belonged to the first context.
        r.invalidate();
        Image image = draw(r, list);
        EXPECT_EQ(canvasPixel(image, 15, 35), kRed);
        EXPECT_EQ(canvasPixel(image, 55, 35), kBlue);
        EXPECT_EQ(r.lastDrawCalls(), 2);
    }
    gles2_testing::GlContext::restore();
}

// A window that keeps the canvas's shape: each frame goes into the box it is given, with black
// bars beside it, upright and unstretched.
TEST_F(Gles2Renderer, DrawsEachFrameIntoItsCanvasBoxWithBlackBarsBeside) {
    DrawList list;  // a 40 x 30 canvas, white, its top left quarter red
    list.add(sprite(texture("white.png", 40, 30, 0xffffffffu), {0, 0}));
    list.add(sprite(texture("red.png", 20, 15, 0xff0000ffu), {0, 15}));
    std::vector<std::uint8_t> bottomUp(160 * 90 * 4);
    {
        auto surface = gles2::EglPbuffer::create(160, 90);
        ASSERT_TRUE(surface);
        gles2::Gles2Renderer wide(160, 90);
        // The box scales the canvas by 3 both ways (40 to 120, 30 to 90) and leaves bars 20 pixels
        // wide on the left and right. Red then covers columns 20 to 79 of the top 45 rows.
        wide.setCanvasBox({{20, 0}, {120, 90}});
        wide.renderFrame(list, {40, 30});
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // The pixels must be copied out while this surface is current; the probes below read only
        // the copy.
        glReadPixels(0, 0, 160, 90, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    }
    gles2_testing::GlContext::restore();
    for (const testing_support::PixelProbe& p : testing_support::kCanvasBoxProbes) {
        // glReadPixels delivers the bottom row first, while probes count from the top: a probe at
        // y 2 is read from row 87.
        const std::uint8_t* px = &bottomUp[(static_cast<std::size_t>(89 - p.y) * 160 + p.x) * 4];
        EXPECT_EQ((Rgba{px[0], px[1], px[2], px[3]}), p.colour) << "at " << p.x << ", " << p.y;
    }
}

TEST_F(Gles2Renderer, RestoringTheGraphicsDeletesNothingOfTheNewContext) {
    testing_support::TestEngine engine;
    engine.addImage("red.png", 20, 10);
    GLuint hostTextures[4] = {};
    {
        auto first = gles2::EglPbuffer::create(16, 16);
        ASSERT_TRUE(first);
        engine->setRenderer(std::make_unique<gles2::Gles2Renderer>(100, 100));
        DrawList list;
        SpriteDraw s;
        s.texture = engine->textures().load("red.png");
        s.size = s.texture->size;
        list.add(s);
        // Drawing once makes the renderer create its texture in the first context, so it holds a
        // name that could clash later.
        ASSERT_TRUE(engine->renderer()->renderToImage(list, {100, 100}, 100, 100));
        first.reset();

        // The host's own textures in the new context take the first names, as ours did.
        auto second = gles2::EglPbuffer::create(16, 16);
        ASSERT_TRUE(second);
        glGenTextures(4, hostTextures);
        // glGenTextures only reserves names. A texture exists, and glIsTexture answers true, once
        // its name has been bound.
        for (GLuint t : hostTextures)
            glBindTexture(GL_TEXTURE_2D, t);
        engine->director().restoreGraphics();
        // Had the renderer deleted its old names during the restore, the equal numbers would have
        // hit the host's textures and glIsTexture would be false.
        for (GLuint t : hostTextures)
            EXPECT_EQ(glIsTexture(t), GL_TRUE) << "texture " << t;
        // The engine outlives this block, so the renderer is taken out while the second context is
        // still there rather than when the engine is destroyed under the shared one.
        engine->setRenderer(nullptr);
    }
    gles2_testing::GlContext::restore();
}

TEST_F(Gles2Renderer, BrokenOrMissingPicturesDrawNothingAndAreReportedOnce) {
    testing_support::TestEngine engine;  // for the log
    auto missing = testing_support::missingTexture(folder.path(), {20, 20});
    // The bytes begin like a PNG and then go wrong, so checking the first few letters is not
    // enough to reject them.
    auto broken =
        testing_support::brokenTexture("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3, 4}, {20, 20});
    DrawList list;
    list.add(sprite(missing, {10, 10}));
    list.add(sprite(broken, {10, 10}));
    EXPECT_EQ(canvasPixel(draw(renderer, list), 20, 20), kBlack);
    // The second drawing tries the same two pictures again. Two reports in total mean each failure
    // was remembered; reporting on every draw would give four.
    draw(renderer, list);
    int reports = 0;
    // rfind with position 0 matches only at the start of the line, and each match adds one.
    for (const std::string& line : testing_support::logLines(*engine))
        reports += line.rfind("cannot decode image", 0) == 0;
    EXPECT_EQ(reports, 2);
}

TEST_F(Gles2Renderer, PngFilesRoundTrip) {
    Image image{3, 2, {}};
    // Colours above the alpha of 128, such as the last pixel's (200, 7, 245, 128), must come back
    // exactly, which multiplying them by alpha on the way would spoil.
    for (int i = 0; i < 6; ++i) {
        image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(40 * i), 7,
                                             static_cast<std::uint8_t>(250 - i), 128});
    }
    auto file = folder.path() / "round.png";
    ASSERT_TRUE(renderer.savePng(image, file));
    auto back = engine::decodePngFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image.rgba);
    // Saving reports failure for a folder that does not exist and for an image without pixels.
    EXPECT_FALSE(renderer.savePng(image, folder.path() / "no folder" / "x.png"));
    EXPECT_FALSE(renderer.savePng(Image{}, folder.path() / "empty.png"));
}

TEST_F(Gles2Renderer, PngDecodingRefusesWhatIsNoPicture) {
    std::string why;
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(engine::decodePng(text, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(engine::decodePng({}, &why));
    // A header that claims 100000 x 100000 pixels is refused before any pixel memory is taken.
    Image small{1, 1, {1, 2, 3, 4}};
    auto file = folder.path() / "small.png";
    ASSERT_TRUE(engine::writePngFile(small, file));
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // In a PNG the width starts at byte 16 and the height at byte 20, both with the highest byte
    // first: 0x000186A0 is 65536 + 34304 + 160 = 100000.
    for (int at : {16, 20}) {
        bytes[at] = 0, bytes[at + 1] = 0x01, bytes[at + 2] = 0x86, bytes[at + 3] = 0xA0;
    }
    EXPECT_FALSE(engine::decodePng(bytes, &why));
    EXPECT_FALSE(engine::decodePngFile(folder.path() / "nowhere.png", &why));
    // All the calls share `why`, so the exact match also shows that a new failure replaces the
    // earlier text.
    EXPECT_EQ(why, "cannot open the file");
}

class Gles2Text : public Gles2Renderer {
  protected:
    // Skipping in SetUp keeps the test body from running, so the tests below can rely on the font
    // file.
    void SetUp() override {
        if (!std::filesystem::exists(kFallbackFontPath))
            GTEST_SKIP() << "no DejaVu font";
    }
    // The text in the chain's fonts (DejaVu Sans alone by default), as a label lays it out.
    static std::vector<TextLine> laidOut(const std::string& text,
                                         FontChain chain = {kFallbackFontPath}) {
        return FontLookup(".").layout(text, chain);
    }
    // How many pixels of the image the text coloured.
    static int inked(const Image& image) {
        // Only the red byte of each pixel is looked at, which suits drawText's red text on black.
        // The threshold leaves out faint edge pixels.
        int n = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            n += image.rgba[i] > 100;
        return n;
    }
    Image drawText(const std::vector<TextLine>& lines) {
        TextDraw t;
        t.lines = lines;
        t.font = kFallbackFontPath;
        t.fontSize = 30;
        t.size = {100, 100};
        t.color = {255, 0, 0, 255};
        DrawList list;
        list.add(t);
        return draw(renderer, list);
    }
};

TEST_F(Gles2Text, MeasuresLinesCentredOnEachOther) {
    auto one = renderer.measureText(laidOut("Tumblekin"), 20);
    auto two = renderer.measureText(laidOut("Tumblekin\nplays"), 20);
    ASSERT_TRUE(one && two);
    EXPECT_GT(one->width, 40);
    // The width is that of the widest line, and "plays" is shorter than "Tumblekin", so the second
    // line adds only height.
    EXPECT_FLOAT_EQ(two->width, one->width);
    EXPECT_GT(two->height, one->height * 1.5f);
    // A font that cannot be opened and a text without lines both give no measurement rather than a
    // size of zero.
    EXPECT_FALSE(renderer.measureText(laidOut("x", {"/no/such/font.ttf"}), 20));
    EXPECT_FALSE(renderer.measureText({}, 20));
    EXPECT_GT(inked(drawText(laidOut("WWWW"))), 100);
}

TEST_F(Gles2Text, RunsInOtherFontsDrawTheirOwnCharacters) {
    FontLookup fonts(".");
    // A chain of one holds no further font to fall back on, so there would be nothing to compare.
    const FontChain chain = fonts.chainFor(kFallbackFontPath);
    if (chain.size() < 2)
        GTEST_SKIP() << "no font with Japanese characters";
    // DejaVu Sans has no kana: alone it draws empty boxes, the chain's Japanese font the glyphs.
    const std::string japanese = "レベル 完成した";
    int boxes = inked(drawText(laidOut(japanese)));
    int glyphs = inked(drawText(fonts.layout(japanese, chain)));
    EXPECT_GT(glyphs, 0);
    EXPECT_NE(glyphs, boxes);
    // Measuring must follow the same runs as drawing, so the width has to change with the chain as
    // well.
    auto alone = renderer.measureText(laidOut(japanese), 30);
    auto chained = renderer.measureText(fonts.layout(japanese, chain), 30);
    ASSERT_TRUE(alone && chained);
    EXPECT_NE(alone->width, chained->width);
}

TEST_F(Gles2Text, BrokenUtf8DrawsWhatItCan) {
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte character that the following "o" does
    // not finish. The letters around them must still be drawn.
    EXPECT_GT(inked(drawText(laidOut(std::string("ok\xff\xc3") + "ok"))), 50);
    // These are the first two bytes of a three-byte character, cut off by the end of the text.
    EXPECT_TRUE(renderer.measureText(laidOut("\xe3\x83"), 20));
}

}  // namespace

// The environment is registered before the run so that its context exists when the first fixture
// builds its renderer. GoogleTest takes ownership of the object, so it is not deleted here.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new gles2_testing::GlContext);
    return RUN_ALL_TESTS();
}
