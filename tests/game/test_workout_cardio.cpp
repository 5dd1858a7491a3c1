// The cardio workout pedals: the first tap starts a looping pedalling sound that each sinking
// tick silences together with every other sound, and the rider keeps still while sinking.

#include <gtest/gtest.h>

#include <cstdint>

#include "Classes/workouts/cardio_view.h"
#include "tests/game/workout_fixture.h"

namespace tumblekin {
namespace {

class CardioPedalling : public ::testing::Test, public workout_test::WorkoutFixture {
  protected:
    void SetUp() override { start(&CardioView::scene); }

    std::vector<std::int64_t> loopsStarted() { return SceneFixture::loopsStarted("cycle.m4a"); }
    std::size_t stopAlls() { return t->events().ofKind("sound-stop-all").size(); }
};

TEST_F(CardioPedalling, TheFirstTapStartsTheLoopAndLaterTapsKeepIt) {
    taps(4);
    EXPECT_EQ(loopsStarted().size(), 1u);
    EXPECT_EQ(stopAlls(), 0u);
}

TEST_F(CardioPedalling, EachSinkingTickSilencesEverythingAndTheNextTapPedalsAgain) {
    taps(3);
    ASSERT_EQ(loopsStarted().size(), 1u);
    const std::int64_t first = loopsStarted().front();
    t.sim.wait(0.55);  // the first sinking tick
    EXPECT_EQ(stopAlls(), 1u);
    EXPECT_EQ(stopped(), std::vector<std::int64_t>{first});
    t.sim.wait(0.1);  // and every tick after it
    EXPECT_EQ(stopAlls(), 2u);
    tap();
    ASSERT_EQ(loopsStarted().size(), 2u);
    EXPECT_NE(loopsStarted().back(), first);
}

TEST_F(CardioPedalling, ACheerIsCutShortByTheNextSinkingTick) {
    taps(9);
    ASSERT_EQ(counter(), "workout_counter_4.png");
    const double cheered = t->events().ofKind("sound").back().time;
    const std::size_t before = stopAlls();
    t.sim.wait(0.55);
    EXPECT_GT(stopAlls(), before);
    EXPECT_GT(t->events().ofKind("sound-stop-all").back().time, cheered);
}

TEST_F(CardioPedalling, TheRiderKeepsStillWhileSinking) {
    taps(9);
    t.sim.wait(0.25);
    const std::string top = character();
    while (!markerSad()) {
        t.sim.frames(1);
        ASSERT_EQ(character(), top);
    }
}

TEST_F(CardioPedalling, LeavingTheSceneStopsTheLoop) {
    taps(2);
    const std::int64_t loop = loopsStarted().front();
    t.sim.back();
    t.sim.frames(1);
    ASSERT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_EQ(stopped(), std::vector<std::int64_t>{loop});
}

}  // namespace
}  // namespace tumblekin
