// Labels: which font file is used (with one log line on falling back), the content size
// measured or estimated, and what they draw.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/nodes/label.h"
#include "engine/render/draw_list.h"
#include "tests/engine/fake_renderer.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::logLines;

// Checks which font file a label settles on, how large it says it is and what it adds to a draw
// list. Every test starts an engine before it creates a label, since the assets, the renderer and
// the log lines are reached through it. The font cases put at most one file in the asset folder
// and ask for a name; the other tests let the lookup end at the fallback font and look at size and
// drawing.
struct FontCase {
    const char* name;
    const char* fileInAssets;  // "" for none
    const char* asked;
    const char* expected;  // in the asset folder; "" for the fallback font
};

class LabelFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(LabelFont, IsLookedUpAsGivenThenWithTtfThenFallsBack) {
    testing_support::TestEngine t;
    const FontCase& c = GetParam();
    // Tests the first character, so "" writes no file. The stream is closed again before the label
    // looks for the font.
    if (*c.fileInAssets)
        std::ofstream(t.assets() / c.fileInAssets) << "font bytes";

    auto label = engine::Label::create("Choose Activity", c.asked, 60);
    ASSERT_TRUE(label);
    auto lines = logLines(*t);
    if (*c.expected) {
        EXPECT_EQ(label->fontPath(), t.assets() / c.expected);
        EXPECT_TRUE(lines.empty());
    } else {
        EXPECT_EQ(label->fontPath(), engine::kFallbackFontPath);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("label: font '") + c.asked + "' not found, using '" +
                                engine::kFallbackFontPath + "'");
    }
    // The name stays as asked for, even when the path is that of the fallback font.
    EXPECT_EQ(label->fontName(), c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelFont,
    ::testing::Values(FontCase{"as_given", "Label_font.ttf", "Label_font.ttf", "Label_font.ttf"},
                      FontCase{"with_ttf", "Label_font.ttf", "Label_font", "Label_font.ttf"},
                      FontCase{"missing", "", "Label_font.ttf", ""},
                      FontCase{"other_name_only", "Marker Felt.ttf", "Label_font.ttf", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Label, WithoutARendererTheSizeIsEstimatedPerCodePointAndLine) {
    testing_support::TestEngine t;
    auto label = engine::Label::create("Choose\nWorkout", "Label_font.ttf", 10);
    // The longest line counts for the width: "Workout" has 7 letters against 6 in "Choose", which
    // gives 42, and two lines give a height of 24.
    EXPECT_FLOAT_EQ(label->contentSize().width, 0.6f * 10 * 7);
    EXPECT_FLOAT_EQ(label->contentSize().height, 1.2f * 10 * 2);
    label->setString("héllo wörld");  // two-byte letters count once
    EXPECT_FLOAT_EQ(label->contentSize().width, 0.6f * 10 * 11);
    EXPECT_FLOAT_EQ(label->contentSize().height, 1.2f * 10);
    // A new font size must update the content size at once, here from 66 to 132.
    label->setFontSize(20);
    EXPECT_FLOAT_EQ(label->contentSize().width, 0.6f * 20 * 11);
}

TEST(Label, WithARendererTheSizeIsMeasured) {
    testing_support::TestEngine t;
    auto renderer = std::make_unique<FakeRenderer>();
    FakeRenderer* fake = renderer.get();
    // The renderer has to be in place before the label is created for its size to be measured.
    t->setRenderer(std::move(renderer));
    auto label = engine::Label::create("Level Complete", "Label_font.ttf", 90);
    // The estimate for these 14 letters would be 756 x 108, so this size can only have come from
    // the renderer.
    EXPECT_EQ(label->contentSize(), (engine::Size{123, 45}));
    EXPECT_EQ(fake->measuredWith, engine::kFallbackFontPath);
}

TEST(Label, DrawsItsTextCentredInItsColourAndOpacity) {
    testing_support::TestEngine t;
    auto label = engine::Label::create("Hi", "Label_font.ttf", 10);
    EXPECT_EQ(label->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    label->setColor({61, 30, 0});
    label->setOpacity(128);
    label->setPosition(512, 560);
    engine::DrawList list;
    label->visit(list, engine::Affine{});
    ASSERT_EQ(list.size(), 1u);
    const auto& text = std::get<engine::TextDraw>(list.commands()[0]);
    EXPECT_EQ(text.text, "Hi");
    EXPECT_EQ(text.fontSize, 10);
    EXPECT_EQ(text.color, (engine::Color4B{61, 30, 0, 128}));
    // Without a renderer "Hi" is estimated at 12 x 12, and the centred anchor moves the text's
    // origin back by half of that, to (506, 554).
    EXPECT_EQ(text.transform.apply({0, 0}), (engine::Vec2{512 - 6, 560 - 6}));

    engine::NodeDescription d;
    label->describe(d);
    EXPECT_EQ(d.text, "Hi");
}

}  // namespace
