// Start-up: the first start entry launches the splash screen, later ones keep the game as it
// is; background and foreground pause the game and silence it when the sound is on.

#include <gtest/gtest.h>

#include "Classes/shell/game_state.h"
#include "Classes/shell/start_entry.h"
#include "engine/nodes/scene.h"
#include "tests/game/shell_events.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

using shell_test::HostCall;
using shell_test::Lines;

// The tests call the start, background and foreground entry points directly and read the outcome
// from the test engine: its director, its settings and its event log, which the shell_test helpers
// turn into scene names, host calls and log lines. The engine is a member, so it exists before
// SetUp resets the global game variables. Each test makes its own first start, which lets one of
// them store settings beforehand. Clearing the event log before a step leaves just that step's
// events to compare.
class ShellLaunch : public ::testing::Test {
  protected:
    void SetUp() override { resetGameState(); }
    testing_support::TestEngine t{shell_test::packEngine()};
};

TEST_F(ShellLaunch, FirstStartRunsTheSplashOnTheDesignCanvas) {
    // The frame is exactly twice the design canvas, so winSize staying at 1024 by 768 shows that
    // the two sizes are kept apart.
    startEntry(2048, 1536, {.analyticsTrackingId = "UA-123-4"});

    EXPECT_EQ(shell_test::sceneNames(*t), Lines{"SplashActivity"});
    EXPECT_TRUE(t->director().hasView());
    EXPECT_EQ(t->director().frameSize(), (engine::Size{2048, 1536}));
    EXPECT_EQ(t->director().winSize(), (engine::Size{1024, 768}));
    EXPECT_EQ(shell_test::hostCalls(*t),
              (std::vector<HostCall>{
                  {"com/orvanta/tumblekin/GoogleAnalyticsBridge", "setTrackerWithTrackingId",
                   "(Ljava/lang/String;)V", "UA-123-4", true},
                  {"com/orvanta/tumblekin/Tumblekin", "hideMore",
                   "()Lcom/orvanta/tumblekin/Tumblekin;", "", true}}));
}

TEST_F(ShellLaunch, WithoutTrackingIdTheTrackerGetsAnEmptyIdAndALogLine) {
    startEntry(1024, 768);

    std::vector<HostCall> calls = shell_test::hostCalls(*t);
    // Stops the test here on an empty list, since front() below needs an element.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().method, "setTrackerWithTrackingId");
    EXPECT_EQ(calls.front().arg, "");
    EXPECT_TRUE(shell_test::anyHas(shell_test::logLines(*t), "No analytics tracking id is set"));
}

TEST_F(ShellLaunch, EveryLaunchResetsTheBannerKeysWhateverWasStored) {
    t->settings().setFloat("Scale_Ratio", 0.5f);
    t->settings().setBool("Ad_Gravity_Bottom", true);
    // Puts the old values in the file, so the check on disk below needs the launch to rewrite the
    // file and not just memory.
    ASSERT_TRUE(t->settings().flush());

    startEntry(1024, 768);

    EXPECT_FLOAT_EQ(t->settings().getFloat("Scale_Ratio"), 1.0f);
    // The default of true differs from the expected value, so a missing key fails as well.
    EXPECT_FALSE(t->settings().getBool("Ad_Gravity_Bottom", true));
    // Flushed: the host, reading the shared file, sees the same.
    engine::SettingsStore onDisk(t->settings().file());
    EXPECT_FLOAT_EQ(onDisk.getFloat("Scale_Ratio"), 1.0f);
    EXPECT_FALSE(onDisk.getBool("Ad_Gravity_Bottom", true));
}

TEST_F(ShellLaunch, SecondStartKeepsTheRunningSceneAndTheGameVariables) {
    startEntry(1024, 768);
    ASSERT_TRUE(t.sim.tapImage("play_portrait.png"));
    t.sim.frames(2);
    ASSERT_EQ(shell_test::runningSceneName(*t), "HelloWorld");
    // Kept as a pointer: a new scene with the same name would still fail the comparison below.
    engine::Scene* titleScene = t->director().runningScene();
    health_value = 40;
    energy_value = 15;
    selection_view = 3;
    Sound_Check = 0;
    t->events().clear();

    startEntry(1024, 768);
    t.sim.frames(2);

    EXPECT_EQ(t->director().runningScene(), titleScene);
    EXPECT_TRUE(shell_test::sceneNames(*t).empty());
    EXPECT_TRUE(shell_test::hostCalls(*t).empty()) << "no second tracker, no second splash";
    EXPECT_EQ(t->notifications().postedCount("event_come_to_foreground"), 1);
    EXPECT_EQ(health_value, 40);
    EXPECT_EQ(energy_value, 15);
    EXPECT_EQ(selection_view, 3);
    EXPECT_EQ(Sound_Check, 0);
}

struct VolumeCase {
    const char* name;
    int soundCheck;
    std::vector<double> volumesInBackground;  // music then effects; empty when untouched
    std::vector<double> volumesInForeground;
};

class ShellBackground : public ShellLaunch, public ::testing::WithParamInterface<VolumeCase> {};

// Walks the log once, so music and effects values keep the order they were sent in; two ofKind
// lists would lose it. Both kinds must carry a double in their value field.
std::vector<double> volumeEvents(engine::Engine& e) {
    std::vector<double> out;
    for (const engine::Event& ev : e.events().all()) {
        if (ev.kind == "music-volume" || ev.kind == "effects-volume") {
            out.push_back(std::get<double>(*ev.field("value")));
        }
    }
    return out;
}

TEST_P(ShellBackground, PausesTheGameAndSetsVolumesOnlyWhenTheSoundIsOn) {
    startEntry(1024, 768);
    Sound_Check = GetParam().soundCheck;
    t->events().clear();

    enterBackground();
    EXPECT_TRUE(t->director().isPaused());
    EXPECT_EQ(volumeEvents(*t), GetParam().volumesInBackground);
    // Without this the second list would also hold the background values, {0, 0, 10, 10} with the
    // sound on.
    t->events().clear();

    enterForeground();
    EXPECT_FALSE(t->director().isPaused());
    EXPECT_EQ(volumeEvents(*t), GetParam().volumesInForeground);
}

INSTANTIATE_TEST_SUITE_P(Sound, ShellBackground,
                         ::testing::Values(VolumeCase{"On", 1, {0, 0}, {10, 10}},
                                           VolumeCase{"Off", 0, {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tumblekin
