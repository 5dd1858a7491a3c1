// The GLES2 renderer draws what the SDL software renderer draws: every fixture scene drawn by
// both, compared block by block. Edges rasterised a pixel apart or filtered differently pass; a
// wrong turn, mirror, colour, opacity or blend does not.

#include <gtest/gtest.h>

#include "engine/backends/gles2/gles2_renderer.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "tests/gles2/fixture_scenes.h"
#include "tests/gles2/gl_context.h"
#include "tests/support/test_engine.h"

namespace {

using namespace engine;
using namespace gles2_testing;

// Flat pixels that may differ in a scene (many translucent layers round differently): one in
// five hundred.
int allowed(const Difference& d) {
    return std::max(8, d.compared / 500);
}

class Gles2MatchesSdl : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<testing_support::TempDir>();
        scenes = std::make_unique<std::vector<FixtureScene>>(fixtureScenes(folder->path()));
    }
    static void TearDownTestSuite() {
        scenes.reset();
        folder.reset();
    }

    // Draws the scene with both renderers into images of width x height pixels.
    void drawBoth(const DrawList& list, int width, int height) {
        auto sdl = sdl::SdlRenderer::offscreen(width, height);
        ASSERT_TRUE(sdl);
        // The software renderer takes the nearest pixel; so does the GLES2 renderer here, so
        // that filtering (which differs on purpose) is not what the comparison sees.
        gles2::Gles2Renderer gles2(width, height, {nullptr, false});
        auto a = sdl->renderToImage(list, kCanvas, width, height);
        auto b = gles2.renderToImage(list, kCanvas, width, height);
        ASSERT_TRUE(a && b);
        fromSdl = *a;
        fromGles2 = *b;
    }

    void expectAlike(const std::string& name) {
        Difference d = compareImages(fromSdl, fromGles2);
        EXPECT_LE(d.differing, allowed(d))
            << name << ": " << d.differing << " of " << d.compared
            << " flat pixels differ (worst channel difference " << d.worst << ")";
        if (d.differing > allowed(d)) {
            auto file = std::filesystem::temp_directory_path() / ("gles2-vs-sdl-" + name + ".png");
            writeSideBySide(fromSdl, fromGles2, file);
            ADD_FAILURE() << "SDL left, GLES2 right: " << file;
        }
    }

    static std::unique_ptr<testing_support::TempDir> folder;
    static std::unique_ptr<std::vector<FixtureScene>> scenes;
    Image fromSdl, fromGles2;
};

std::unique_ptr<testing_support::TempDir> Gles2MatchesSdl::folder;
std::unique_ptr<std::vector<FixtureScene>> Gles2MatchesSdl::scenes;

TEST_F(Gles2MatchesSdl, EveryFixtureSceneLooksTheSame) {
    for (const FixtureScene& scene : *scenes) {
        drawBoth(scene.list, 200, 150);
        expectAlike(scene.name);
    }
}

TEST_F(Gles2MatchesSdl, TheCanvasIsStretchedByExactFit) {
    // Twice as wide and half as high: x and y are stretched independently.
    for (const FixtureScene& scene : *scenes) {
        if (scene.name == "turned and scaled" || scene.name == "radial progress at 37") {
            drawBoth(scene.list, 400, 75);
            expectAlike(scene.name + " stretched");
        }
    }
}

// The comparison itself must catch the faults it is there for.
TEST_F(Gles2MatchesSdl, AMirroredOrRecolouredDrawingIsCaught) {
    const FixtureScene& turned = scenes->front();
    drawBoth(turned.list, 200, 150);
    Image mirrored = fromGles2;
    for (int y = 0; y < mirrored.height; ++y) {
        for (int x = 0; x < mirrored.width; ++x) {
            std::copy_n(&fromGles2.rgba[(static_cast<std::size_t>(y) * 200 + (199 - x)) * 4], 4,
                        &mirrored.rgba[(static_cast<std::size_t>(y) * 200 + x) * 4]);
        }
    }
    Difference m = compareImages(fromSdl, mirrored);
    EXPECT_GT(m.differing, allowed(m));
    Image darker = fromGles2;
    for (std::size_t i = 0; i < darker.rgba.size(); ++i)
        darker.rgba[i] =
            i % 4 == 3 ? darker.rgba[i] : static_cast<std::uint8_t>(darker.rgba[i] / 2);
    Difference dark = compareImages(fromSdl, darker);
    EXPECT_GT(dark.differing, allowed(dark));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new gles2_testing::GlContext);
    return RUN_ALL_TESTS();
}
