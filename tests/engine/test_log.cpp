// Log lines: any length, with or without a tag, into the event stream and (as far as the engine
// asks) to standard error; with no engine they still reach standard error.

#include <gtest/gtest.h>

#include "engine/services/log.h"
#include "tests/support/test_engine.h"

namespace {

// Sends lines through log, logTagged and warn and reads them back from the event stream, from
// standard error or from both. The fields of an event tell the calls apart: tag is there for a
// tagged line and level for a warning, and a plain line has neither. Standard error is captured
// only around the calls under test.
TEST(Log, LinesOfAnyLengthBecomeEventsWithTheirTag) {
    testing_support::TestEngine t;
    // Together with "|7" this makes a line of 5002 characters, which must arrive uncut.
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

TEST(Log, WarningsAreMarkedInTheEventStream) {
    testing_support::TestEngine t;
    engine::log("press flag : %d", 8);
    engine::warn("texture: cannot load '%s': no such file", "gone.png");
    auto events = t->events().ofKind("log");
    ASSERT_EQ(events.size(), 2u);
    // A plain line has no level field at all, rather than one with some ordinary value.
    EXPECT_EQ(events[0].field("level"), nullptr);
    EXPECT_EQ(events[1].text("text"), "texture: cannot load 'gone.png': no such file");
    EXPECT_EQ(events[1].text("level"), "warning");
}

// A window shows the warnings and keeps the game's debug lines for --verbose.
TEST(Log, EchoesToStandardErrorWhatTheEngineAsksFor) {
    struct Case {
        engine::LogEcho echo;
        const char* expected;
    };
    const Case cases[] = {
        {engine::LogEcho::None, ""},
        {engine::LogEcho::Warnings, "settings: cannot write\n"},
        {engine::LogEcho::All, "tag: Item 3\nsettings: cannot write\n"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        engine::EngineConfig config;
        config.assetDir = dir.path();
        config.writableDir = dir.path();
        config.echoLog = c.echo;
        // A new engine in each round starts with an empty event stream, so the count of 2 below
        // holds every time. The echo setting is part of the config and must be set before this
        // line.
        engine::Engine e(std::move(config));
        testing::internal::CaptureStderr();
        engine::logTagged("tag", "Item %d", 3);
        engine::warn("settings: cannot write");
        // Reading the text also ends the capture, which has to happen before the next round starts
        // another.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected)
            << "echo " << static_cast<int>(c.echo);
        EXPECT_EQ(e.events().ofKind("log").size(), 2u) << "every line stays in the event stream";
    }
}

TEST(Log, WithoutAnEngineGoesToStandardError) {
    // An engine left over from elsewhere would make this a test of its echo setting instead.
    ASSERT_FALSE(engine::hasCurrent());
    testing::internal::CaptureStderr();
    engine::log("Sharing Done");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Sharing Done\n");
}

}  // namespace
