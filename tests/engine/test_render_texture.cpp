// Captures through the renderer and PNG files in the writable folder; without a renderer a
// capture fails with a log line.

#include <gtest/gtest.h>

#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "tests/engine/fake_renderer.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::logLines;

// Captures a node tree into a RenderTexture and saves it as a PNG, using a fake renderer that
// notes what it was asked to do. A capture has to succeed before there is an image to save, and
// the file name is taken relative to the writable folder.
TEST(RenderTexture, CapturesTheTreeAndSavesUnderTheWritableFolder) {
    testing_support::TestEngine t;
    auto renderer = std::make_unique<FakeRenderer>();
    // The engine owns the renderer after the move, so the raw pointer is taken first.
    FakeRenderer* fake = renderer.get();
    t->setRenderer(std::move(renderer));
    t.addImage("main_bg.png", 4, 4);
    auto root = engine::Sprite::create("main_bg.png");
    root->addChild(engine::Sprite::create("main_bg.png"));

    auto capture = engine::RenderTexture::create(1024, 768);
    ASSERT_TRUE(capture->capture(*root));
    // One command for the parent sprite and one for its child. The canvas is the director's window
    // size, not the 1024 x 768 of the texture.
    EXPECT_EQ(fake->capturedCommands, 2u);
    EXPECT_EQ(fake->capturedCanvas, t->director().winSize());
    ASSERT_TRUE(capture->image());
    EXPECT_EQ(capture->image()->width, 1024);
    EXPECT_TRUE(capture->saveToFile("Image_Save.png"));
    EXPECT_EQ(fake->savedTo, (std::vector<std::filesystem::path>{t.writable() / "Image_Save.png"}));

    // The captured image is still there; only the write fails now.
    fake->canSave = false;
    EXPECT_FALSE(capture->saveToFile("Image_Save.png"));
    EXPECT_EQ(logLines(*t),
              (std::vector<std::string>{"render texture: cannot save '" +
                                        (t.writable() / "Image_Save.png").string() + "'"}));
}

TEST(RenderTexture, WithoutARendererCaptureAndSaveFailWithALogLine) {
    testing_support::TestEngine t;
    auto root = engine::Sprite::create();
    auto capture = engine::RenderTexture::create(1024, 768);
    EXPECT_FALSE(capture->capture(*root));
    EXPECT_FALSE(capture->saveToFile("Image_Save.png"));
    auto lines = logLines(*t);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "render texture: no renderer, nothing captured");
    EXPECT_EQ(lines[1].rfind("render texture: nothing captured to save as", 0), 0u) << lines[1];
}

}  // namespace
