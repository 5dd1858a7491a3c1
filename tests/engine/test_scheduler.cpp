// Timer call counts and times: every frame, every t, repeat count, first delay, once.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "tests/support/test_engine.h"

namespace {

// Records the simulated time of each timer call and compares the times, as frame numbers at 60
// frames a second, with the expected ones. The fixture puts one Clock on the running scene, the
// tests schedule its methods, and simulated time drives the calls.
struct Clock : engine::Layer {
    void tick() { times.push_back(engine::current().director().time()); }
    void selfRescheduling() {
        ++runs;
        unschedule(&Clock::selfRescheduling);
        schedule(&Clock::tick, 0.5f);
    }
    std::vector<double> times;
    int runs = 0;
};

class Timers : public ::testing::Test {
  protected:
    void SetUp() override {
        auto scene = engine::Scene::create();
        clock = scene->addChild(std::make_unique<Clock>());
        t->director().runWithScene(std::move(scene));
    }
    // Rounds instead of truncating, so a time a hair under 0.5 s still counts as frame 30, not 29.
    std::vector<long> frameNumbers() const {
        std::vector<long> frames;
        for (double time : clock->times)
            frames.push_back(std::lround(time * 60));
        return frames;
    }
    testing_support::TestEngine t;
    // Owned by the running scene.
    Clock* clock = nullptr;
};

// The repeat count excludes the first call, so 2 means three calls. A delay of 0 puts the first
// call one interval in. With interval 0.2, repeat 3 and delay 0.5, calls fall at frame 30 and then
// every 12 frames: 42, 54, 66.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<long> frames;  // frame numbers of the calls within 2 s
};

class TimerTable : public Timers, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTable, RunsAtTheExpectedFrames) {
    const TimerCase& c = GetParam();
    clock->schedule(&Clock::tick, c.interval, c.repeat, c.delay);
    t.sim.wait(2.0);
    EXPECT_EQ(frameNumbers(), c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Scheduler, TimerTable,
    ::testing::Values(
        TimerCase{"every_half_second", 0.5f, engine::kRepeatForever, 0, {30, 60, 90, 120}},
        TimerCase{"repeat_twice_runs_three_times", 0.5f, 2, 0, {30, 60, 90}},
        TimerCase{"first_after_delay_then_every_interval", 0.2f, 3, 0.5f, {30, 42, 54, 66}},
        TimerCase{"once_after_one_second", 1.0f, 0, 0, {60}},
        TimerCase{"every_frame_counts_frames", 0, 4, 0, {1, 2, 3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// The replacement happens at frame 15, so the 1 s timer fires at 15 + 60 = 75. The replaced one
// would have fired at 30.
TEST_F(Timers, RescheduleReplacesAndUnscheduleStops) {
    clock->schedule(&Clock::tick, 0.5f);
    t.sim.wait(0.25);
    clock->schedule(&Clock::tick, 1.0f);  // starts counting again from now
    t.sim.wait(1.0);
    EXPECT_EQ(frameNumbers(), (std::vector<long>{75}));
    clock->unschedule(&Clock::tick);
    EXPECT_FALSE(clock->isScheduled(&Clock::tick));
    t.sim.wait(2.0);
    EXPECT_EQ(clock->times.size(), 1u);
}

// The first callback runs at frame 6 and schedules tick() 30 frames later, at 36. The next tick,
// at 66, lies beyond the 1 s simulated.
TEST_F(Timers, ACallbackMayUnscheduleItselfAndScheduleAnother) {
    clock->schedule(&Clock::selfRescheduling, 0.1f);
    t.sim.wait(1.0);
    EXPECT_EQ(clock->runs, 1);
    EXPECT_EQ(frameNumbers(), (std::vector<long>{36}));
}

TEST_F(Timers, TimersOfARemovedNodeStop) {
    clock->schedule(&Clock::tick, 0);
    auto* other = clock->addChild(std::make_unique<Clock>());
    other->schedule(&Clock::tick, 0);
    other->removeFromParent();
    t.sim.frames(3);
    EXPECT_EQ(clock->times.size(), 3u);
    // The timer that is left belongs to the parent clock.
    EXPECT_EQ(t->scheduler().count(), 1u);
}

}  // namespace
