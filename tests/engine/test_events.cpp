// The event stream: stamped with game time, read by kind, handed over once, observed live.

#include <gtest/gtest.h>

#include "engine/services/log.h"
#include "tests/support/test_engine.h"

namespace {

TEST(EventLog, EventsCarryTheGameTimeAndAreHandedOverOnce) {
    testing_support::TestEngine t;
    engine::log("first");
    t.sim.wait(1.5);
    engine::sound().playEffect("other button.mp3");
    engine::log("second");

    auto logs = t->events().ofKind("log");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].time, 0.0);
    EXPECT_NEAR(logs[1].time, 1.5, 1e-6);
    EXPECT_EQ(logs[1].text("text"), "second");
    EXPECT_EQ(logs[1].text("missing"), "");

    auto taken = t->events().take();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[1].kind, "sound");
    EXPECT_TRUE(t->events().all().empty());
}

TEST(EventLog, TheObserverSeesEachEventAndMayRecordMore) {
    engine::EventLog events;
    std::vector<std::string> seen;
    events.setObserver([&](const engine::Event& e) {
        seen.push_back(e.kind);
        if (e.kind == "host")
            events.record("echo");
    });
    events.record("host", {{"method", std::string("showMore")}});
    EXPECT_EQ(seen, (std::vector<std::string>{"host", "echo"}));
    EXPECT_EQ(events.all().size(), 2u);
    EXPECT_EQ(events.all()[0].text("method"), "showMore");
}

}  // namespace

namespace {

struct LimitCase {
    std::size_t limit;
    int recorded;
    std::size_t kept;     // how many the log holds afterwards
    int firstKept;        // the number of the oldest kept event, -1 when none
    std::size_t dropped;  // how many it let go, and says so when they are taken
};

class EventLogLimit : public testing::TestWithParam<LimitCase> {};

// A window left open for hours records events for ever; the log keeps only the latest while
// the observer still sees every one, and counts those it let go until they are taken.
TEST_P(EventLogLimit, KeepsTheLatestCountsTheRestAndShowsTheObserverAll) {
    const LimitCase c = GetParam();
    engine::EventLog events;
    events.setLimit(c.limit);
    int seen = 0;
    events.setObserver([&](const engine::Event&) { ++seen; });
    for (int i = 0; i < c.recorded; ++i)
        events.record("log", {{"n", std::int64_t{i}}});
    EXPECT_EQ(seen, c.recorded);
    ASSERT_EQ(events.all().size(), c.kept);
    if (c.firstKept >= 0) {
        EXPECT_EQ(std::get<std::int64_t>(*events.all().front().field("n")), c.firstKept);
    }
    if (c.kept > 0) {
        EXPECT_EQ(std::get<std::int64_t>(*events.all().back().field("n")), c.recorded - 1);
    }
    std::size_t dropped = 99;
    EXPECT_EQ(events.take(&dropped).size(), c.kept);
    EXPECT_EQ(dropped, c.dropped);
    events.record("log");
    EXPECT_EQ(events.take(&dropped).size(), c.limit == 0 ? 0u : 1u);
    EXPECT_EQ(dropped, c.limit == 0 ? 1u : 0u);  // counted afresh after each take
}

INSTANTIATE_TEST_SUITE_P(Limits, EventLogLimit,
                         testing::Values(LimitCase{0, 50, 0, -1, 50}, LimitCase{10, 9, 9, 0, 0},
                                         LimitCase{10, 19, 19, 0, 0}, LimitCase{10, 20, 10, 10, 10},
                                         LimitCase{10, 1000, 10, 990, 990},
                                         LimitCase{engine::EventLog::kKeepAll, 1000, 1000, 0, 0}));

}  // namespace
