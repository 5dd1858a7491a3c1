#pragma once
// The native callbacks a host makes into the game, by name: the one list that the phone's bridge
// natives, the page's natives, the headless runner's `host` command and the monkey read.
// Each is the demoClass callback of the same name.

#include <algorithm>
#include <array>
#include <string_view>

#include "Classes/shell/demo_class.h"

namespace tumblekin {

struct HostCallback {
    std::string_view name;  // as the host's bridge class declares it (a literal, so C-terminated)
    bool takesText;         // the host hands it a text (which may be null)
    void (*call)(const char* text);  // a callback without text is handed null
};

// clang-format off
inline constexpr std::array kHostCallbacks{
//               name                     takes a text  the game's callback
    HostCallback{"ScaleMyView",           true,  [](const char* text) { demoClass::ScaleMyView(text); }},
    HostCallback{"isAdColonyAdAvailable", false, [](const char*) { demoClass::isAdColonyAdAvailable(); }},
    HostCallback{"AdColonyVideoShown",    false, [](const char*) { demoClass::AdColonyVideoShown(); }},
    HostCallback{"saveShareCallback",     false, [](const char*) { demoClass::saveShareCallback(); }},
};
// clang-format on

// The callback of that name, or null.
constexpr const HostCallback* findHostCallback(std::string_view name) {
    auto found =
        std::find_if(kHostCallbacks.begin(), kHostCallbacks.end(),
                     [name](const HostCallback& callback) { return callback.name == name; });
    return found == kHostCallbacks.end() ? nullptr : &*found;
}

}  // namespace tumblekin
