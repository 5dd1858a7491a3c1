// Log lines: any length, with or without a tag, into the event stream and (when asked) to
// standard error; with no engine they still reach standard error.

#include <gtest/gtest.h>

#include "engine/services/log.h"
#include "tests/support/test_engine.h"

namespace {

TEST(Log, LinesOfAnyLengthBecomeEventsWithTheirTag) {
    testing_support::TestEngine t;
    const std::string longText(5000, 'x');
    engine::log("Level Complete : health_value : %f", 40.0);
    engine::logTagged("GoogleAnalyticsJni", "called");
    engine::log("%s|%d", longText.c_str(), 7);
    auto events = t->events().ofKind("log");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text("text"), "Level Complete : health_value : 40.000000");
    EXPECT_EQ(events[0].field("tag"), nullptr);
    EXPECT_EQ(events[1].text("tag"), "GoogleAnalyticsJni");
    EXPECT_EQ(events[1].text("text"), "called");
    EXPECT_EQ(events[2].text("text"), longText + "|7");
}

TEST(Log, EchoesToStandardErrorOnlyWhenTheEngineAsks) {
    testing::internal::CaptureStderr();
    {
        testing_support::TestEngine quiet;  // no echo
        engine::log("quiet line");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing_support::TempDir dir;
    engine::EngineConfig config;
    config.assetDir = dir.path();
    config.writableDir = dir.path();
    config.echoLog = true;
    engine::Engine loud(std::move(config));
    testing::internal::CaptureStderr();
    engine::logTagged("tag", "loud %d", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tag: loud 1\n");
}

TEST(Log, WithoutAnEngineGoesToStandardError) {
    ASSERT_FALSE(engine::hasCurrent());
    testing::internal::CaptureStderr();
    engine::log("Sharing Done");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Sharing Done\n");
}

}  // namespace
