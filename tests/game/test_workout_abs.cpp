// The abs workout, the model of every workout: taps lift the marker, it sinks when they stop,
// repetitions count at the top after a return to the base, the red zone loses, and used-up
// health collapses the character.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Classes/shell/game_state.h"
#include "Classes/workouts/abs_view.h"
#include "engine/nodes/menu.h"
#include "tests/game/workout_fixture.h"

namespace tumblekin {
namespace {

using workout_test::Lines;

using workout_test::kCheers;
const std::set<std::string> kEncouragements = {"Buckle up now.m4a", "Dont give up.m4a",
                                               "Give your best.m4a", "You are a power house.m4a",
                                               "You have done a fab job.m4a"};
const std::set<std::string> kRefusals = {"wrong.m4a", "No.m4a", "Refuse_2.m4a", "refusal.m4a"};

int countIn(const Lines& lines, const std::set<std::string>& names) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return names.count(l) != 0; }));
}

bool shows(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class AbsWorkout : public ::testing::Test, public workout_test::WorkoutFixture {
  protected:
    void SetUp() override { start(&AbsView::scene); }
};

TEST_F(AbsWorkout, BuildsTheSceneAndStoresItsNumber) {
    EXPECT_EQ(sceneName(), "AbsView");
    EXPECT_EQ(selection_view, 8);
    EXPECT_EQ(character(), "Playarea_abs_up_1.png");
    EXPECT_EQ(counter(), "workout_counter_5.png");
    EXPECT_EQ(markerY(), 353);
    EXPECT_EQ(popup()->position(), (engine::Vec2{554, 524}));
    EXPECT_EQ(popup()->scaleX(), 0);
}

TEST_F(AbsWorkout, NineQuickTapsReachTheTopAndCountOneRepetition) {
    taps(9);
    t.sim.wait(0.25);
    EXPECT_EQ(markerY(), 524);
    EXPECT_EQ(counter(), "workout_counter_4.png");
    EXPECT_EQ(countIn(sounds(), kCheers), 1);
    EXPECT_FLOAT_EQ(health_value, 90);
    EXPECT_EQ(character(), "Playarea_abs_up_18.png");
    t.sim.wait(0.3);  // the bar's 0.5 s slide
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 90);
    Lines presses;
    for (const std::string& l : logs())
        if (l.rfind("press flag", 0) == 0)
            presses.push_back(l);
    EXPECT_EQ(presses, (Lines{"press flag : 0", "press flag : 1", "press flag : 2",
                              "press flag : 3", "press flag : 4", "press flag : 5",
                              "press flag : 6", "press flag : 7", "press flag : 8"}));
}

TEST_F(AbsWorkout, EightTapsStopOneStepShortOfTheTop) {
    taps(8);
    t.sim.wait(0.25);
    EXPECT_EQ(markerY(), 505);
    EXPECT_EQ(counter(), "workout_counter_5.png");
    EXPECT_FLOAT_EQ(health_value, 100);
}

TEST_F(AbsWorkout, MoreTapsAtTheTopCountNothing) {
    taps(9);
    taps(4);
    t.sim.wait(0.25);
    EXPECT_EQ(markerY(), 524);
    EXPECT_EQ(counter(), "workout_counter_4.png");
    EXPECT_EQ(countIn(sounds(), kCheers), 1);
    EXPECT_FLOAT_EQ(health_value, 90);
    Lines lines = logs();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "press flag : 9"), 4);
}

TEST_F(AbsWorkout, ASecondRepetitionCountsOnlyAfterTheBase) {
    taps(9);
    t.sim.wait(1.0);  // sinks a few steps, not to the base
    ASSERT_FALSE(markerSad());
    climbToTop(9);
    EXPECT_EQ(markerY(), 524);
    EXPECT_EQ(counter(), "workout_counter_4.png");

    ASSERT_TRUE(sinkToBase());
    climbToTop(14);
    EXPECT_EQ(markerY(), 524);
    EXPECT_FALSE(markerSad());
    EXPECT_EQ(counter(), "workout_counter_3.png");
    EXPECT_EQ(countIn(sounds(), kCheers), 2);
    EXPECT_FLOAT_EQ(health_value, 80);
}

TEST_F(AbsWorkout, SinksThenRunsDownTheRedZoneToTheLossPanel) {
    taps(8);
    const double released = pressAndRelease();  // the ninth tap: at the top
    t->events().clear();
    auto trace = workout_test::traceMarker(*this, 7.5);

    // 0.5 s after the release the sinking starts; its first tick sends the marker to the top it
    // already stands on, then one step every 0.2 s.
    auto still = workout_test::arrival(trace, 505);
    ASSERT_TRUE(still);
    EXPECT_NEAR(*still - released, 0.9, 2 * workout_test::kFrame);
    std::vector<float> down = {505, 486, 467, 448, 429, 410, 391};
    auto at = workout_test::arrivals(trace, down);
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - released, 0.9 + 0.2 * static_cast<double>(i), 2 * workout_test::kFrame)
            << down[i];

    // At the base the face turns sad and the red zone takes over at once: the marker goes on
    // to 334 without stopping at 372 or 353, then one step every 0.5 s down to 184.
    auto sad = std::find_if(trace.begin(), trace.end(), [](const auto& s) { return s.sad; });
    ASSERT_NE(sad, trace.end());
    EXPECT_NEAR(sad->time - released, 2.1, 2 * workout_test::kFrame);
    EXPECT_FALSE(workout_test::restsAt(trace, 372));
    EXPECT_FALSE(workout_test::restsAt(trace, 353));
    std::vector<float> red = {334, 315, 296, 277, 258, 239, 220, 201, 184};
    at = workout_test::arrivals(trace, red);
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - released, 2.6 + 0.5 * static_cast<double>(i), 2 * workout_test::kFrame)
            << red[i];

    // One scolding, on the step from -7 to -8 (the move towards 220 starts then).
    Lines voices = sounds();
    EXPECT_EQ(countIn(voices, kRefusals), 1);
    for (const engine::Event& e : t->events().ofKind("sound")) {
        if (kRefusals.count(e.text("name"))) {
            EXPECT_NEAR(e.time - released, 5.1, 2 * workout_test::kFrame);
        }
    }

    // The loss panel within 0.5 s of the bottom step.
    EXPECT_EQ(resultName(), "LevelFailedScreen");
    EXPECT_TRUE(shows(logs(), "Level failed"));
    for (const engine::Event& e : t->events().ofKind("log")) {
        if (e.text("text") == "Level failed") {
            EXPECT_GE(e.time - released, 6.1 - workout_test::kFrame);
            EXPECT_LE(e.time - released, 6.6 + workout_test::kFrame);
        }
    }
}

TEST_F(AbsWorkout, TapsLiftTheMarkerOutOfTheRedZone) {
    taps(9);
    ASSERT_TRUE(sinkToBase());  // press flag -2, heading for 334
    t.sim.wait(1.1);            // two more red steps: press flag -4, heading for 296
    // A tap sends the marker to the height of the flag one step up, which is where the last
    // red step sent it; the next tap lifts it visibly.
    taps(2);
    t.sim.wait(0.2);
    EXPECT_EQ(markerY(), 315);
    taps(2);  // -2 -> -1 -> the base
    t.sim.wait(0.12);
    EXPECT_EQ(markerY(), 353);
    // It stays at the base until 0.5 s after the last release, then falls straight back in.
    t.sim.wait(0.3);
    EXPECT_EQ(markerY(), 353);
    t.sim.wait(0.4);
    EXPECT_LT(markerY(), 353);
    EXPECT_TRUE(markerSad());
}

TEST_F(AbsWorkout, ATapAtTheBottomOfTheRedZoneSilencesEverything) {
    tap();
    ASSERT_TRUE(sinkToBase());
    // Higher up a tap silences nothing.
    ASSERT_TRUE(waitUntil([&] { return markerY() < 250; }, 5));
    tap();
    ASSERT_TRUE(t->events().ofKind("sound-stop-all").empty());
    // On the last step above the bottom the marker heads for 201 and the flag stands at -9.
    ASSERT_TRUE(waitUntil([&] { return markerY() < 215; }, 5));
    tap();
    EXPECT_EQ(t->events().ofKind("sound-stop-all").size(), 1u);
}

// The largest scale a node reaches over the next `seconds`, and the scale it ends at.
std::pair<float, float> scalePeak(workout_test::WorkoutFixture& w, engine::Node& node,
                                  double seconds) {
    float peak = node.scaleX();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        w.t.sim.frames(1);
        peak = std::max(peak, node.scaleX());
    }
    return {peak, node.scaleX()};
}

TEST_F(AbsWorkout, TheButtonAndTheCounterBounce) {
    engine::Node* button = workout_test::findSprite(layer(), [](const std::string& i) {
                               return i == "workout_up_btn.png";
                           })->parent();
    t.sim.down(workout_test::kExerciseButton);
    t.sim.up(workout_test::kExerciseButton);
    auto [buttonPeak, buttonEnd] = scalePeak(*this, *button, 0.2);
    EXPECT_GT(buttonPeak, 1.1f);  // towards 1.2 in 0.05 s, then straight back
    EXPECT_FLOAT_EQ(buttonEnd, 1.0f);

    taps(8);  // the ninth reaches the top and counts
    engine::Node* counter = spriteAt({50, 90});
    auto [counterPeak, counterEnd] = scalePeak(*this, *counter, 0.5);
    EXPECT_GT(counterPeak, 1.15f);  // 1.2 with back-out easing
    EXPECT_LT(counterPeak, 1.25f);
    EXPECT_FLOAT_EQ(counterEnd, 1.0f);
}

// Climbs from the base to the top and lets it sink back to the base.
void oneRepetition(workout_test::WorkoutFixture& w) {
    w.climbToTop(14);
    ASSERT_TRUE(w.sinkToBase());
}

struct WinCase {
    float energyBefore, energyAfter;
};
class AbsWorkoutWin : public ::testing::TestWithParam<WinCase> {};

// A win earns 5 energy, and energy, a percentage like health, stops at 100.
TEST_P(AbsWorkoutWin, FiveRepetitionsFromFullHealthWinFiveEnergyUpToAHundred) {
    workout_test::WorkoutFixture w;
    w.start(&AbsView::scene, 100, GetParam().energyBefore);
    for (int i = 0; i < 4; ++i)
        oneRepetition(w);
    EXPECT_EQ(w.resultPanel(), nullptr);
    w.taps(14);
    const double lastCount = w.now();
    ASSERT_TRUE(w.waitUntil([&] { return w.resultPanel() != nullptr; }, 1.0));
    EXPECT_LE(w.now() - lastCount, 0.5 + workout_test::kFrame);
    EXPECT_EQ(w.resultName(), "LevelCompleteScreen");
    EXPECT_FLOAT_EQ(health_value, 50);
    EXPECT_FLOAT_EQ(energy_value, GetParam().energyAfter);
    EXPECT_EQ(w.counter(), "workout_counter_0.png");
    EXPECT_TRUE(shows(w.logs(), "Level Complete : health_value : 50.000000"));
    EXPECT_FALSE(w.t->events().ofKind("sound-stop-all").empty());
    w.t.sim.wait(0.3);
    EXPECT_FLOAT_EQ(w.barPercentage("energy_bg_bar.png"), GetParam().energyAfter);
}

INSTANTIATE_TEST_SUITE_P(Energy, AbsWorkoutWin,
                         ::testing::Values(WinCase{0, 5}, WinCase{98, 100}, WinCase{100, 100}));

TEST(AbsWorkoutGauges, AWinEarnsNoEnergyWhenHealthIsSpentByTheEndingCheck) {
    workout_test::WorkoutFixture w;
    w.start(&AbsView::scene, 55, 0);  // the ending check runs on every 30th frame from here
    for (int i = 0; i < 4; ++i)
        oneRepetition(w);
    ASSERT_FLOAT_EQ(health_value, 15);
    w.taps(10);  // from the red step just below the base to one step below the top
    // The last repetition lands just before a frame in which the ending check runs first.
    while (w.t->director().frameCount() % 30 != 28)
        w.t.sim.frames(1);
    w.pressAndRelease();
    ASSERT_EQ(w.counter(), "workout_counter_0.png");
    ASSERT_FLOAT_EQ(health_value, 5);
    w.t.sim.frames(1);
    EXPECT_EQ(w.resultName(), "LevelCompleteScreen");
    EXPECT_FLOAT_EQ(energy_value, 0);
}

TEST(AbsWorkoutGauges, StartingAtThirtyCollapsesOnTheSecondRepetition) {
    workout_test::WorkoutFixture w;
    w.start(&AbsView::scene, 30, 0);
    oneRepetition(w);
    EXPECT_FLOAT_EQ(health_value, 20);
    for (int i = 0; i < 14 && health_value == 20; ++i) {
        w.pressAndRelease();
        if (health_value == 20)
            w.t.sim.frames(1);
    }
    EXPECT_FLOAT_EQ(health_value, 10);
    w.t.sim.frames(1);
    EXPECT_FLOAT_EQ(health_value, 0);
    // The collapse runs the down pictures from the top pose (18) down to 2, 0.05 s each.
    EXPECT_EQ(w.character(), "Playarea_abs_down_18.png");
    w.t.sim.wait(1.0);
    EXPECT_FLOAT_EQ(w.popup()->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(w.barPercentage("health_bg_bar.png"), 0);
    // No result panel ever comes; the marker still sinks.
    w.t.sim.wait(8);
    EXPECT_EQ(w.resultPanel(), nullptr);
    EXPECT_FLOAT_EQ(energy_value, 0);
}

TEST(AbsWorkoutGauges, EnteringExhaustedDisablesTheButtonOnTheFirstFrame) {
    workout_test::WorkoutFixture w;
    w.start(&AbsView::scene, 0, 0);  // start() runs the first frame
    auto* button = dynamic_cast<engine::MenuItemImage*>(
        workout_test::findSprite(w.layer(), [](const std::string& i) {
            return i == "workout_up_btn.png";
        })->parent());
    ASSERT_NE(button, nullptr);
    auto* panel = dynamic_cast<engine::Menu*>(button->parent());
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(button->opacity(), 150);
    w.t.sim.wait(0.5);
    EXPECT_GT(w.popup()->scaleX(), 0);
    // The health bar pulses towards 1.1 with back-out easing, and keeps pulsing.
    const float peak = scalePeak(w, *w.healthBackground(), 1.0).first;
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.13f);
    EXPECT_GT(scalePeak(w, *w.healthBackground(), 0.3).first, 1.09f);
    EXPECT_EQ(w.character(), "Playarea_abs_up_1.png");  // no collapse from pose 1
    w.tap();
    EXPECT_FALSE(shows(w.logs(), "press flag : 0"));
    // Ten seconds on, no encouragement either.
    w.t.sim.wait(10);
    EXPECT_EQ(countIn(w.sounds(), kEncouragements), 0);
}

TEST(AbsWorkoutGauges, ThePopUpLeadsToTheFoodChooser) {
    workout_test::WorkoutFixture w;
    w.start(&AbsView::scene, 5, 0);
    w.t.sim.wait(1.1);  // grown to half size: 250 x 150 around (554, 524)
    w.t.sim.tap({650, 590});
    w.t.sim.frames(1);
    EXPECT_EQ(w.sceneName(), "FoodSelectView");
}

TEST(AbsWorkoutGauges, TheUngrownPopUpTakesNoTaps) {
    workout_test::WorkoutFixture w;
    w.start(&AbsView::scene, 100, 0);
    w.t.sim.tap({600, 560});
    w.t.sim.frames(1);
    EXPECT_EQ(w.sceneName(), "AbsView");
}

struct LossCase {
    float energyBefore, energyAfter;
};
class AbsWorkoutLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(AbsWorkoutLoss, TakesTenEnergyFlooredAtZero) {
    workout_test::WorkoutFixture w;
    w.start(&AbsView::scene, 100, GetParam().energyBefore);
    w.tap();
    ASSERT_TRUE(w.waitUntil([&] { return w.resultPanel() != nullptr; }, 8));
    EXPECT_EQ(w.resultName(), "LevelFailedScreen");
    EXPECT_FLOAT_EQ(energy_value, GetParam().energyAfter);
    EXPECT_FLOAT_EQ(health_value, 100);
    w.t.sim.wait(0.3);
    EXPECT_FLOAT_EQ(w.barPercentage("energy_bg_bar.png"), GetParam().energyAfter);
}

INSTANTIATE_TEST_SUITE_P(Energy, AbsWorkoutLoss,
                         ::testing::Values(LossCase{7, 0}, LossCase{10, 0}, LossCase{25, 15}));

TEST_F(AbsWorkout, EncouragesEveryTenSecondsWhileHealthLasts) {
    t.sim.wait(10.05);
    EXPECT_EQ(countIn(sounds(), kEncouragements), 1);
    t.sim.wait(10);
    EXPECT_EQ(countIn(sounds(), kEncouragements), 2);
}

TEST_F(AbsWorkout, BackKeyLeavesForTheActivityChooser) {
    taps(3);
    t.sim.back();
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
}

}  // namespace
}  // namespace tumblekin
