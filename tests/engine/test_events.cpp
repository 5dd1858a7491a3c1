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
