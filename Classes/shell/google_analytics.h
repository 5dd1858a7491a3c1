#pragma once
// Analytics facade: forwards to the host's analytics class.

#include <string>

namespace tumblekin {

class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};

}  // namespace tumblekin
