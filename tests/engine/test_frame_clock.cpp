// A host's frames of real time into steps of 1/60 s: as many as the time holds, at most five,
// a longer stall dropped rather than caught up. All in simulated time: the frames' lengths are
// given, no clock is read.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "tests/support/test_engine.h"

namespace {

using engine::FrameClock;

constexpr double kStep = FrameClock::kStep;

struct FramesCase {
    const char* name;
    std::vector<double> frames;  // seconds of real time before each frame
    std::vector<int> steps;      // the steps each frame runs
};

void PrintTo(const FramesCase& c, std::ostream* out) {
    *out << c.name;
}

class FrameClockSteps : public testing::TestWithParam<FramesCase> {};

TEST_P(FrameClockSteps, RunWhatTheTimeHoldsAndNoMore) {
    FrameClock clock;
    std::vector<int> steps;
    for (double seconds : GetParam().frames)
        steps.push_back(clock.stepsFor(seconds));
    EXPECT_EQ(steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameClockSteps,
    testing::Values(
        FramesCase{"display_at_60_hz", {kStep, kStep, kStep}, {1, 1, 1}},
        // A phone hands over its frame time as a float.
        FramesCase{"phone_float_frames", {1.0f / 60, 1.0f / 60, 1.0f / 60}, {1, 1, 1}},
        // A display's frames jitter around 1/60 s: still one step each, none lost or doubled.
        FramesCase{"jittering_display", {0.0165, 0.0168, 0.0164, 0.0169, 0.0167}, {1, 1, 1, 1, 1}},
        // A fast display draws twice a step: every other frame steps.
        FramesCase{
            "fast_frames_at_120_hz", {kStep / 2, kStep / 2, kStep / 2, kStep / 2}, {0, 1, 0, 1}},
        // A slow frame catches up the steps it held.
        FramesCase{"slow_frame", {kStep, 3 * kStep, kStep}, {1, 3, 1}},
        // A stall (a hidden tab, a phone that slept) runs five steps and drops the rest: the
        // next frame steps once, as if nothing had happened.
        FramesCase{"five_second_stall", {kStep, 5.0, kStep, kStep}, {1, 5, 1, 1}},
        // The first frame of a host has no time before it; a clock that went back, or a
        // nonsense frame time, adds nothing.
        FramesCase{"no_time_or_nonsense", {0, -1, std::nan(""), INFINITY, kStep}, {0, 0, 0, 0, 1}}),
    [](const testing::TestParamInfo<FramesCase>& info) { return std::string(info.param.name); });

struct Ticker : engine::Layer {
    void tick() { ++ticks; }
    int ticks = 0;
};

// The game after a five-second stall: a tenth-of-a-second timer has not fired fifty times at
// once, and the game's clock has moved five steps, not five seconds.
TEST(DirectorAdvance, AStallIsNotCaughtUp) {
    testing_support::TestEngine t;
    auto scene = engine::Scene::create();
    Ticker* ticker = scene->addChild(std::make_unique<Ticker>());
    t->director().runWithScene(std::move(scene));
    ticker->schedule(&Ticker::tick, 0.1f);

    EXPECT_EQ(t->director().advance(5.0), FrameClock::kMostSteps);
    EXPECT_NEAR(t->director().time(), FrameClock::kMostSteps * kStep, 1e-6);
    EXPECT_EQ(ticker->ticks, 0);

    for (int frame = 0; frame < 60; ++frame)
        t->director().advance(kStep);
    EXPECT_EQ(t->director().frameCount(), static_cast<std::size_t>(FrameClock::kMostSteps + 60));
    EXPECT_NEAR(ticker->ticks, 65 * kStep / 0.1, 1.0) << "the timer keeps game time";
}

// What the window host sleeps for between frames: the rest of the step that is under way.
TEST(DirectorAdvance, TheNextStepIsDueAfterWhatIsLeftOfThisOne) {
    testing_support::TestEngine t;
    t->director().advance(kStep / 4);
    EXPECT_NEAR(t->director().untilNextStep(), 0.75 * kStep - FrameClock::kSlack, 1e-9);
    t->director().advance(t->director().untilNextStep());
    EXPECT_EQ(t->director().frameCount(), 1u);
}

}  // namespace
