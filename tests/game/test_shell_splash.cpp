// The splash screen: it waits for a touch that ends on its play button, which starts the
// background music and opens the title screen.

#include <gtest/gtest.h>
#include <algorithm>

#include "Classes/shell/game_state.h"
#include "Classes/shell/start_entry.h"
#include "engine/nodes/node.h"
#include "tests/game/shell_events.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

using shell_test::Lines;

// SetUp resets the game variables, launches the game and runs one frame, so each test begins on
// the running splash with the launch still in the event log. The simulator then sends touches at
// these canvas points, and the tests read the running scene, the music events and the log lines.
// Tests that compare what one touch or key caused clear the log first; those that check the launch
// itself leave it.
constexpr engine::Vec2 kOnPlayButton{538, 203};
// Lies 62 right of and 37 above the button's position, still inside the area that answers.
constexpr engine::Vec2 kOnPlayButtonEdge{600, 240};
constexpr engine::Vec2 kOutside{100, 100};
constexpr engine::Vec2 kElsewhere{900, 600};

class ShellSplash : public ::testing::Test {
  protected:
    void SetUp() override {
        resetGameState();
        startEntry(1024, 768);
        t.sim.frames(1);
    }
    // Turns each music event into its name and play mode, such as "BG.mp3 looping". An event
    // without a loop field counts as once; the pointer is tested before it is read.
    Lines musicStarted() {
        Lines out;
        for (const engine::Event& e : t->events().ofKind("music")) {
            const engine::EventValue* loop = e.field("loop");
            out.push_back(e.text("name") + (loop && std::get<bool>(*loop) ? " looping" : " once"));
        }
        return out;
    }
    testing_support::TestEngine t{shell_test::packEngine()};
};

TEST_F(ShellSplash, ShowsThePictureWithThePlayButtonAboveIt) {
    engine::Node* picture = t.sim.findImage("splash_orvanta_landscape.png");
    engine::Node* play = t.sim.findImage("play_portrait.png");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(picture->position(), (engine::Vec2{512, 384}));
    EXPECT_EQ(play->position(), kOnPlayButton);
    // Both must share a parent, as the two searches below run over one child list and compare
    // places in it.
    ASSERT_EQ(play->parent(), picture->parent());
    const auto& order = play->parent()->children();
    EXPECT_LT(std::find(order.begin(), order.end(), picture),
              std::find(order.begin(), order.end(), play));
    // It sends no screen name and does not announce a home screen.
    EXPECT_EQ(shell_test::hostMethods(*t), (Lines{"setTrackerWithTrackingId", "hideMore"}));
}

TEST_F(ShellSplash, StaysWithoutATap) {
    t.sim.wait(120);
    EXPECT_EQ(shell_test::runningSceneName(*t), "SplashActivity");
    // The log still holds the launch, so one name means no second scene was opened in the two
    // minutes.
    EXPECT_EQ(shell_test::sceneNames(*t), Lines{"SplashActivity"});
    EXPECT_TRUE(musicStarted().empty());
}

TEST_F(ShellSplash, TapOutsideThePlayButtonOnlyLogsThePoint) {
    t->events().clear();
    t.sim.tap(kOutside);
    t.sim.frames(5);

    EXPECT_EQ(shell_test::runningSceneName(*t), "SplashActivity");
    EXPECT_TRUE(musicStarted().empty());
    EXPECT_TRUE(shell_test::hostCalls(*t).empty());
    EXPECT_EQ(shell_test::logLines(*t), Lines{"ccp(POSX*100,POSY*100)"});
}

struct StartCase {
    const char* name;
    engine::Vec2 down, up;
};

class ShellSplashStart : public ShellSplash, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ShellSplashStart, TouchEndingOnPlayStartsTheMusicAndOpensTheTitleScreen) {
    t->events().clear();
    t.sim.down(GetParam().down);
    t.sim.frames(1);
    // The finger reaches the end point before it lifts. From (900, 600) to (538, 203) the end
    // alone lies on the button, and that is enough.
    t.sim.move(GetParam().up);
    t.sim.up(GetParam().up);
    t.sim.frames(2);

    EXPECT_EQ(musicStarted(), Lines{"BG.mp3 looping"});
    EXPECT_EQ(t->sound().backgroundMusicVolume(), 10);
    EXPECT_EQ(shell_test::sceneNames(*t), Lines{"HelloWorld"});
    EXPECT_EQ(shell_test::runningSceneName(*t), "HelloWorld");
    EXPECT_TRUE(shell_test::contains(shell_test::logLines(*t), "method called"));
}

INSTANTIATE_TEST_SUITE_P(
    Touches, ShellSplashStart,
    ::testing::Values(StartCase{"TapOnButton", kOnPlayButton, kOnPlayButton},
                      StartCase{"TapOnButtonEdge", kOnPlayButtonEdge, kOnPlayButtonEdge},
                      StartCase{"DownElsewhereUpOnButton", kElsewhere, kOnPlayButton}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellSplash, TouchThatLeavesThePlayButtonBeforeItEndsDoesNotStart) {
    t->events().clear();
    t.sim.down(kOnPlayButton);
    t.sim.frames(1);
    t.sim.move(kElsewhere);
    t.sim.up(kElsewhere);
    t.sim.frames(2);

    EXPECT_EQ(shell_test::runningSceneName(*t), "SplashActivity");
    EXPECT_TRUE(musicStarted().empty());
}

TEST_F(ShellSplash, BackKeyOnlyCallsTheHost) {
    t->events().clear();
    t.sim.back();
    t.sim.frames(2);

    EXPECT_EQ(shell_test::hostMethods(*t), Lines{"getInstance"});
    EXPECT_EQ(shell_test::runningSceneName(*t), "SplashActivity");
    // The log was cleared, so an empty list also rules out a splash opened anew.
    EXPECT_TRUE(shell_test::sceneNames(*t).empty());
}

}  // namespace
}  // namespace tumblekin
