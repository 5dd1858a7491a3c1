// The host's view-scale callback: the running scene shrinks vertically towards the edge away
// from the banner; the latest request wins, numbers past the sensible range are clamped, and
// text without a usable number changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/start_entry.h"
#include "engine/nodes/scene.h"
#include "tests/game/shell_events.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

using shell_test::Lines;

class ShellViewScale : public ::testing::Test {
  protected:
    void SetUp() override {
        resetGameState();
        startEntry(1024, 768);
        t->events().clear();
    }
    engine::Scene& scene() { return *t->director().runningScene(); }
    // The scene's box on the canvas once the 0.5 s scale has run.
    engine::Rect settledBox() {
        t.sim.wait(0.6);
        return scene().worldBoundingBox();
    }
    testing_support::TestEngine t{shell_test::packEngine()};
};

TEST_F(ShellViewScale, FullHeightRequestAtFullHeightChangesNothing) {
    demoClass::ScaleMyView("100");

    EXPECT_EQ(ScalePixels, 99);
    EXPECT_EQ(scene().numberOfRunningActions(), 0u);
    EXPECT_TRUE(shell_test::settingKeys(*t).empty());
    EXPECT_EQ(shell_test::logLines(*t),
              (Lines{"Scale :e 99.000000", "Scale : 1.000000", "100 View Scale"}));
}

struct ScaleCase {
    const char* name;
    const char* text;
    bool bannerAtBottom;
    float scale;
    // Which edge of the canvas the scene keeps: its bottom (banner on top) or its top.
    bool keepsBottomEdge;
};

class ShellViewScaleCases : public ShellViewScale,
                            public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ShellViewScaleCases, ShrinksInHalfASecondLeavingTheBannersStripFree) {
    const ScaleCase& c = GetParam();
    t->settings().setBool("Ad_Gravity_Bottom", c.bannerAtBottom);
    t->events().clear();

    demoClass::ScaleMyView(c.text);

    engine::Rect box = settledBox();
    EXPECT_FLOAT_EQ(scene().scaleX(), 1.0f);
    EXPECT_NEAR(scene().scaleY(), c.scale, 1e-6);
    EXPECT_FLOAT_EQ(box.size.width, 1024);
    EXPECT_NEAR(box.size.height, 768 * c.scale, 0.01);
    if (c.keepsBottomEdge) {
        EXPECT_NEAR(box.minY(), 0, 0.01);
    } else {
        EXPECT_NEAR(box.maxY(), 768, 0.01);
    }
    EXPECT_FLOAT_EQ(t->settings().getFloat("Scale_Ratio"), c.scale);
    EXPECT_FLOAT_EQ(engine::SettingsStore(t->settings().file()).getFloat("Scale_Ratio"), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Banner, ShellViewScaleCases,
                         ::testing::Values(ScaleCase{"Top90", "90", false, 0.9f, true},
                                           ScaleCase{"Bottom90", "90", true, 0.9f, false},
                                           ScaleCase{"TopWithTrailingText", "80 percent", false,
                                                     0.8f, true},
                                           ScaleCase{"BottomSmallest", "50", true, 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellViewScale, LogsTheRequestTheScaleAndTheStoredRatio) {
    demoClass::ScaleMyView("90");
    EXPECT_EQ(shell_test::logLines(*t), (Lines{"Scale :e 89.000000", "Scale : 0.900000",
                                               "Scale : 0.900000", "90 View Scale"}));
}

TEST_F(ShellViewScale, FullHeightAgainGrowsTheSceneBack) {
    demoClass::ScaleMyView("90");
    settledBox();
    demoClass::ScaleMyView("100");
    EXPECT_FLOAT_EQ(settledBox().size.height, 768);
    EXPECT_FLOAT_EQ(t->settings().getFloat("Scale_Ratio"), 1.0f);
}

TEST_F(ShellViewScale, ASceneBuiltAfterwardsStartsAtFullHeight) {
    demoClass::ScaleMyView("90");
    settledBox();
    ASSERT_TRUE(t.sim.tapImage("play_portrait.png"));
    t.sim.frames(2);
    ASSERT_EQ(shell_test::runningSceneName(*t), "HelloWorld");
    EXPECT_FLOAT_EQ(scene().scaleY(), 1.0f);
}

TEST(ShellViewScaleBeforeLaunch, WithNoSceneRunningOnlyTheRequestIsKept) {
    resetGameState();
    testing_support::TestEngine t{shell_test::packEngine()};

    demoClass::ScaleMyView("90");

    EXPECT_EQ(ScalePixels, 89);
    EXPECT_TRUE(shell_test::settingKeys(*t).empty());
    EXPECT_EQ(shell_test::logLines(*t),
              (Lines{"ScaleMyView: no running scene to scale yet", "90 View Scale"}));
    // The splash that comes afterwards starts at full height.
    startEntry(1024, 768);
    EXPECT_FLOAT_EQ(t->director().runningScene()->scaleY(), 1.0f);
}

// The latest request wins, even over one still animating or held by a pause: the scene settles
// at the last scale asked for, and the splash's play button answers where it is drawn.
struct RequestsCase {
    const char* name;
    std::vector<const char*> texts;  // in one frame
    bool paused;                     // asked while the game is in the background
    float scale;
};

class ShellViewScaleLatest : public ShellViewScale,
                             public ::testing::WithParamInterface<RequestsCase> {};

TEST_P(ShellViewScaleLatest, TheSceneSettlesAtTheLastScaleAskedFor) {
    const RequestsCase& c = GetParam();
    if (c.paused)
        enterBackground();
    for (const char* text : c.texts)
        demoClass::ScaleMyView(text);
    if (c.paused) {
        t.sim.wait(0.2);
        enterForeground();
    }

    EXPECT_NEAR(settledBox().size.height, 768 * c.scale, 0.01);
    EXPECT_FLOAT_EQ(t->settings().getFloat("Scale_Ratio", 1.0f), c.scale);
    t.sim.tap({538, 203 * c.scale});  // the bottom edge stays put
    t.sim.frames(2);
    EXPECT_EQ(shell_test::runningSceneName(*t), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ShellViewScaleLatest,
    ::testing::Values(RequestsCase{"HalfThenFull", {"50", "100"}, false, 1.0f},
                      RequestsCase{"FullThenNinety", {"100", "90"}, false, 0.9f},
                      RequestsCase{"NinetyThenHalf", {"90", "50"}, false, 0.5f},
                      RequestsCase{"HalfWhilePausedThenFull", {"50", "100"}, true, 1.0f},
                      RequestsCase{"HugeWhilePausedThenFull", {"2147483647", "100"}, true, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the share of the screen a banner can leave, the request is brought into range, with one
// log line saying so.
struct OutOfRangeCase {
    const char* text;
    float scale;
    const char* line;
};

class ShellViewScaleOutOfRange : public ShellViewScale,
                                 public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(ShellViewScaleOutOfRange, IsClampedWithOneLine) {
    const OutOfRangeCase& c = GetParam();
    demoClass::ScaleMyView(c.text);
    EXPECT_NEAR(settledBox().size.height, 768 * c.scale, 0.01);
    Lines lines = shell_test::logLines(*t);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.line)), 1) << lines.size();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShellViewScaleOutOfRange,
    ::testing::Values(
        OutOfRangeCase{"101", 1.0f,
                       "ScaleMyView: 101 is outside 50 to 100 percent of the screen height; "
                       "using 100"},
        OutOfRangeCase{"2147483647", 1.0f,
                       "ScaleMyView: 2147483647 is outside 50 to 100 percent of the screen "
                       "height; using 100"},
        OutOfRangeCase{"1", 0.5f,
                       "ScaleMyView: 1 is outside 50 to 100 percent of the screen height; "
                       "using 50"}),
    [](const auto& info) { return "Text" + std::string(info.param.text); });

// Without a number of at least 1 the scene would be squeezed to nothing; such text is logged
// and ignored.
class ShellViewScaleBadText : public ShellViewScale,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(ShellViewScaleBadText, LeavesScaleAndScalePixelsAndLogsTheText) {
    demoClass::ScaleMyView("90");
    settledBox();
    t->events().clear();

    demoClass::ScaleMyView(GetParam());

    EXPECT_EQ(ScalePixels, 89);
    EXPECT_FLOAT_EQ(settledBox().size.height, 768 * 0.9f);
    EXPECT_TRUE(shell_test::settingKeys(*t).empty());
    Lines lines = shell_test::logLines(*t);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(
        shell_test::anyHas(lines, "\"" + std::string(GetParam() ? GetParam() : "(null)") + "\""))
        << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Texts, ShellViewScaleBadText,
                         ::testing::Values(nullptr, "", "banner", "0", "-20", "  0", "+",
                                           "99999999999999999999"));

}  // namespace
}  // namespace tumblekin
