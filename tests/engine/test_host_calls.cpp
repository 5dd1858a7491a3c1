// Host calls: every call is recorded with whether the method was found; only found methods
// reach the host.

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace {

// Puts a recording backend behind the engine's host and checks both ends of a call: the events the
// engine writes and the lists this backend fills. The fixture installs the backend with showMore
// declared missing, the tests call through engine::host(), and each then compares called or boxes
// with the events of kind "host" or "message-box". A missing method still leaves an event but adds
// nothing to called.
struct CountingHost : engine::RecordingHostBackend {
    using RecordingHostBackend::RecordingHostBackend;
    // Keeps only the first argument, and the empty check guards args[0]; a call without arguments
    // is written as the bare method name.
    void callStatic(const engine::HostMethod& m, const std::vector<std::string>& args) override {
        called.push_back(m.name + (args.empty() ? "" : "(" + args[0] + ")"));
    }
    void showMessageBox(const std::string& title, const std::string& text) override {
        boxes.push_back(title + "|" + text);
    }
    std::vector<std::string> called, boxes;
};

class HostCallsTest : public ::testing::Test {
  protected:
    HostCallsTest() {
        auto owned = std::make_unique<CountingHost>(std::set<std::string>{"showMore"});
        // Taken before the move, because owned is null afterwards; the engine owns the backend
        // from then on, so host must not outlive t.
        host = owned.get();
        t->host().setBackend(std::move(owned));
    }
    testing_support::TestEngine t;
    CountingHost* host = nullptr;
};

TEST_F(HostCallsTest, FoundMethodIsRecordedAndCalledWithItsArgument) {
    const engine::HostMethod save{"org/host/AndroidJNI", "SaveImageAndroidJNI",
                                  "(Ljava/lang/String;)V"};
    EXPECT_TRUE(engine::host().callStatic(save, {"Image_Save.png"}));
    EXPECT_EQ(host->called, (std::vector<std::string>{"SaveImageAndroidJNI(Image_Save.png)"}));
    auto events = t->events().ofKind("host");
    // ASSERT rather than EXPECT, so that a wrong count ends the test before events[0] is read.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text("class"), "org/host/AndroidJNI");
    EXPECT_EQ(events[0].text("method"), "SaveImageAndroidJNI");
    EXPECT_EQ(events[0].text("signature"), "(Ljava/lang/String;)V");
    EXPECT_EQ(events[0].text("arg"), "Image_Save.png");
    EXPECT_EQ(*events[0].field("found"), engine::EventValue{true});
}

TEST_F(HostCallsTest, MissingMethodIsRecordedAndSkipped) {
    const engine::HostMethod more{"com/orvanta/tumblekin/Tumblekin", "showMore",
                                  "()Lcom/orvanta/tumblekin/Tumblekin;"};
    EXPECT_FALSE(engine::host().callStatic(more));
    EXPECT_TRUE(host->called.empty());
    auto events = t->events().ofKind("host");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(*events[0].field("found"), engine::EventValue{false});
    EXPECT_EQ(events[0].field("arg"), nullptr) << "no argument, no arg field";
}

TEST_F(HostCallsTest, MessageBoxIsRecordedAndShown) {
    engine::host().showMessageBox("AdColony ad Available", "AdColony ad Available");
    EXPECT_EQ(host->boxes,
              (std::vector<std::string>{"AdColony ad Available|AdColony ad Available"}));
    auto events = t->events().ofKind("message-box");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text("title"), "AdColony ad Available");
    EXPECT_EQ(events[0].text("text"), "AdColony ad Available");
}

}  // namespace
