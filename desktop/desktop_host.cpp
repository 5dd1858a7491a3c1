#include "desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tumblekin::desktop {

namespace {

constexpr std::string_view kActivityResult = "()Lcom/orvanta/tumblekin/Tumblekin;";
constexpr std::string_view kVoid = "()V";
constexpr std::string_view kTakesString = "(Ljava/lang/String;)V";

struct KnownMethod {
    std::string_view name;
    std::string_view signature;
};

// The host's methods the game calls, by name and JNI signature.
constexpr std::array kMethods{
    KnownMethod{"getInstance", kActivityResult},
    KnownMethod{"showMore", kActivityResult},
    KnownMethod{"hideMore", kActivityResult},
    KnownMethod{"mainScreenTrue", kActivityResult},
    KnownMethod{"mainScreenFalse", kActivityResult},
    KnownMethod{"showInterstitialAd", kVoid},
    KnownMethod{"SaveImageAndroidJNI", kTakesString},
    KnownMethod{"setTrackerWithTrackingId", kTakesString},
    KnownMethod{"sendScreen", kTakesString},
};

}  // namespace

DesktopHostBackend::DesktopHostBackend(DesktopHostSettings settings)
    : settings_(std::move(settings)) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(settings_.writableDir, ec);
    if (!ec)
        settings_.writableDir = absolute.lexically_normal();
}

bool DesktopHostBackend::hasStaticMethod(const engine::HostMethod& method) {
    if (settings_.missing.count(method.name))
        return false;
    return std::any_of(kMethods.begin(), kMethods.end(), [&](const KnownMethod& m) {
        return m.name == method.name && m.signature == method.signature;
    });
}

void DesktopHostBackend::callStatic(const engine::HostMethod& method,
                                    const std::vector<std::string>& args) {
    if (settings_.out != nullptr) {
        std::ostream& out = *settings_.out;
        out << "host: " << method.name;
        if (!args.empty() && !args[0].empty()) {
            // The share sheet gets the saved picture, which lies in the writable folder.
            if (method.name == "SaveImageAndroidJNI") {
                out << ' ' << (settings_.writableDir / args[0]).string();
            } else {
                out << ' ' << args[0];
            }
        }
        out << std::endl;
    }
    if (method.name == "getInstance" && settings_.quit)
        settings_.quit();
}

void DesktopHostBackend::showMessageBox(const std::string& title, const std::string& text) {
    if (settings_.messageBox)
        settings_.messageBox(title, text);
}

}  // namespace tumblekin::desktop
