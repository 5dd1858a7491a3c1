#include "Classes/shell/google_analytics.h"

#include "Classes/shell/demo_class.h"
#include "engine/engine.h"
#include "engine/services/log.h"

namespace tumblekin {

namespace {

constexpr const char* kLogTag = "GoogleAnalyticsJni";

// Calls the analytics method of that name with one text; logs when the host lacks it.
void callAnalytics(const char* method, const std::string& text) {
    bool found =
        engine::host().callStatic({kHostAnalyticsClass, method, "(Ljava/lang/String;)V"}, {text});
    if (!found)
        engine::logTagged(kLogTag, "Failed to find static method of %s", method);
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    callAnalytics("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::logTagged(kLogTag, "called");
    callAnalytics("sendScreen", name);
}

}  // namespace tumblekin
