/*
 * Tells whether a host method is one the game is known to call, by searching a fixed table of
 * names and JNI signatures. A method without a row here is answered with false, so a new host call
 * needs its row too.
 */
#include "hostkit/host_methods.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tumblekin::hostkit {

namespace {

constexpr std::string_view kActivityResult = "()Lcom/orvanta/tumblekin/Tumblekin;";
constexpr std::string_view kVoid = "()V";
constexpr std::string_view kTakesString = "(Ljava/lang/String;)V";

struct KnownMethod {
    std::string_view name;
    std::string_view signature;
};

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

bool isKnownHostMethod(const engine::HostMethod& method) {
    return std::any_of(kMethods.begin(), kMethods.end(), [&](const KnownMethod& m) {
        // Both must match exactly: sendScreen with ()V is refused, since its row takes a string.
        // The class path is not compared.
        return m.name == method.name && m.signature == method.signature;
    });
}

}  // namespace tumblekin::hostkit
