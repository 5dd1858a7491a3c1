// The game's calls into the host (class paths, method names, signatures, arguments), a host
// that lacks a method, and the native callbacks other than the view scale.

#include <gtest/gtest.h>

#include <functional>

#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/google_analytics.h"
#include "tests/game/shell_events.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

using shell_test::HostCall;
using shell_test::Lines;

// Class paths are written with slashes, as JNI expects. The signature below repeats the path
// between L and the semicolon, so the two must be changed together.
constexpr const char* kActivity = "com/orvanta/tumblekin/Tumblekin";
constexpr const char* kReturnsActivity = "()Lcom/orvanta/tumblekin/Tumblekin;";

// One call into the host and the record it must leave: class path, method, signature, argument and
// whether the method was found. The argument is an empty string for methods that take none.
struct OutgoingCase {
    const char* name;
    // A std::function holds both the plain functions and the lambdas that fix an argument, such as
    // the tracker id "UA-9".
    std::function<void()> call;
    HostCall expected;  // `found` as the recording host reports it: true
};

// The engine is new for each case, so the list of host calls holds nothing from another case.
class ShellOutgoing : public ::testing::TestWithParam<OutgoingCase> {
  protected:
    void SetUp() override { resetGameState(); }
    testing_support::TestEngine t{shell_test::packEngine()};
};

TEST_P(ShellOutgoing, MakesExactlyItsHostCall) {
    GetParam().call();
    // Compares the whole list, so a second call fails the test just as a missing or altered one
    // does.
    EXPECT_EQ(shell_test::hostCalls(*t), std::vector<HostCall>{GetParam().expected});
}

// The popup's flag does not travel as an argument: true and false pick between two host methods,
// mainScreenTrue and mainScreenFalse, both with an empty argument. The share sheet takes no
// parameter on the C++ side, yet hands the host a fixed file name.
INSTANTIATE_TEST_SUITE_P(
    Calls, ShellOutgoing,
    ::testing::Values(OutgoingCase{"getInstance",
                                   demoClass::getInstance,
                                   {kActivity, "getInstance", kReturnsActivity, "", true}},
                      OutgoingCase{"ShowMore",
                                   demoClass::PymPromotion_ShowMoreButton,
                                   {kActivity, "showMore", kReturnsActivity, "", true}},
                      OutgoingCase{"HideMore",
                                   demoClass::PymPromotion_HideMoreButton,
                                   {kActivity, "hideMore", kReturnsActivity, "", true}},
                      OutgoingCase{"HomeScreenTrue",
                                   [] { demoClass::PymPromotion_ShowHomeScreenPopup(true); },
                                   {kActivity, "mainScreenTrue", kReturnsActivity, "", true}},
                      OutgoingCase{"HomeScreenFalse",
                                   [] { demoClass::PymPromotion_ShowHomeScreenPopup(false); },
                                   {kActivity, "mainScreenFalse", kReturnsActivity, "", true}},
                      OutgoingCase{"FullScreenAd",
                                   demoClass::ShowFullScreenAd,
                                   {"com/orvanta/tumblekin/TumblekinBaseActivity",
                                    "showInterstitialAd", "()V", "", true}},
                      OutgoingCase{"ShareSheet",
                                   demoClass::Open_Share_Sheet,
                                   {"com/orvanta/tumblekin/AndroidJNI", "SaveImageAndroidJNI",
                                    "(Ljava/lang/String;)V", "Image_Save.png", true}},
                      OutgoingCase{
                          "Tracker",
                          [] { GoogleAnalytics::setTrackerWithTrackingId("UA-9"); },
                          {"com/orvanta/tumblekin/GoogleAnalyticsBridge",
                           "setTrackerWithTrackingId", "(Ljava/lang/String;)V", "UA-9", true}},
                      OutgoingCase{"SendScreen",
                                   [] { GoogleAnalytics::sendScreen("Tumblekin_AbsView"); },
                                   {"com/orvanta/tumblekin/GoogleAnalyticsBridge", "sendScreen",
                                    "(Ljava/lang/String;)V", "Tumblekin_AbsView", true}}),
    [](const auto& info) { return std::string(info.param.name); });

class ShellHostBridge : public ::testing::Test {
  protected:
    void SetUp() override { resetGameState(); }
    testing_support::TestEngine t{shell_test::packEngine()};
};

TEST(ShellMissingHostMethod, BackKeyCallLogsAroundALookupThatFails) {
    resetGameState();
    // The names passed to packEngine are the methods this host lacks; the other tests pass none,
    // and their lookups succeed.
    testing_support::TestEngine t(shell_test::packEngine({"getInstance"}));
    demoClass::getInstance();
    EXPECT_EQ(shell_test::logLines(*t), (Lines{"Open Web View......", "Back Key Click"}));
    // The failed lookup is still recorded, with found set to false, and both log lines are written
    // all the same.
    EXPECT_FALSE(shell_test::hostCalls(*t).at(0).found);
}

TEST(ShellMissingHostMethod, AnalyticsLogsTheMethodItCouldNotFind) {
    resetGameState();
    testing_support::TestEngine t(
        shell_test::packEngine({"setTrackerWithTrackingId", "sendScreen"}));
    GoogleAnalytics::setTrackerWithTrackingId("UA-9");
    GoogleAnalytics::sendScreen("Tumblekin_AbsView");
    // The order counts too: "called" stands between the two failures, although the host has
    // neither method.
    EXPECT_EQ(shell_test::logLines(*t),
              (Lines{"GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId",
                     "GoogleAnalyticsJni: called",
                     "GoogleAnalyticsJni: Failed to find static method of sendScreen"}));
}

TEST_F(ShellHostBridge, SendScreenLogsCalledOnlyWhenFound) {
    GoogleAnalytics::sendScreen("Tumblekin_YogaView");
    // With the method present this is the only line; the failure message of the test above must
    // not appear.
    EXPECT_EQ(shell_test::logLines(*t), Lines{"GoogleAnalyticsJni: called"});
}

// Joins title and text into one string per box, so that a single list comparison checks their
// pairing, their order and the number of boxes.
Lines messageBoxes(engine::Engine& e) {
    Lines out;
    for (const engine::Event& ev : e.events().ofKind("message-box")) {
        out.push_back(ev.text("title") + " / " + ev.text("text"));
    }
    return out;
}

// The callbacks run as available, shown, available, so the stored flag goes true, false, true.
// Each one overwrites the flag and shows a box of its own, even when the same callback comes a
// second time.
TEST_F(ShellHostBridge, VideoAdCallbacksShowTheirBoxAndTheLastOneDecidesTheKey) {
    demoClass::isAdColonyAdAvailable();
    EXPECT_TRUE(t->settings().getBool("isAdColonyAdAvailable"));
    demoClass::AdColonyVideoShown();
    // The fallback is true, so a false result proves that false was stored and that the key is not
    // simply absent.
    EXPECT_FALSE(t->settings().getBool("isAdColonyAdAvailable", true));
    demoClass::isAdColonyAdAvailable();
    EXPECT_TRUE(t->settings().getBool("isAdColonyAdAvailable"));

    EXPECT_EQ(messageBoxes(*t), (Lines{"AdColony ad Available / AdColony ad Available",
                                       "AdColony Video Compelte / AdColony Video Compelte",
                                       "AdColony ad Available / AdColony ad Available"}));
    // Flushed each time, so the host reads what the last callback stored.
    engine::SettingsStore onDisk(t->settings().file());
    // A second store opened on the same file sees what was written to disk, not what the running
    // engine holds in memory. True is the value of the last callback.
    EXPECT_TRUE(onDisk.getBool("isAdColonyAdAvailable"));
}

TEST_F(ShellHostBridge, ShareCallbackOnlyLogs) {
    demoClass::saveShareCallback();
    EXPECT_EQ(shell_test::logLines(*t), Lines{"Sharing Done"});
    // Empty lists show that the callback neither calls back into the host nor stores a setting.
    EXPECT_TRUE(shell_test::hostCalls(*t).empty());
    EXPECT_TRUE(shell_test::settingKeys(*t).empty());
}

}  // namespace
}  // namespace tumblekin
