#pragma once
// The game's side of the conversation with the host: the calls scenes make into the host and
// the native callbacks the host makes into the game. All calls are fire-and-forget; a method
// the host lacks is skipped.

#include <string>

namespace tumblekin {

// Class paths of the host's classes. The Android host and the JVM test host (tests/jni/) ship
// classes under these paths; jni/ registers the game's native callbacks (host_callbacks.h) with
// the bridge class under its path.
// The game's activity: promotion button, home-screen pop-up, back key.
inline constexpr const char* kHostActivityClass = "com/orvanta/tumblekin/Tumblekin";
// The activity's base class, which shows the interstitial advertisement.
inline constexpr const char* kHostBaseActivityClass = "com/orvanta/tumblekin/TumblekinBaseActivity";
// The native-bridge class `AndroidJNI`: the share sheet, and the game's native callbacks.
inline constexpr const char* kHostBridgeClass = "com/orvanta/tumblekin/AndroidJNI";
// The host's analytics class.
inline constexpr const char* kHostAnalyticsClass = "com/orvanta/tumblekin/GoogleAnalyticsBridge";

class demoClass {
  public:
    // ---- calls into the host ----
    static void getInstance();  // the back key on the splash and title screens
    static void PymPromotion_ShowMoreButton();
    static void PymPromotion_HideMoreButton();
    static void PymPromotion_ShowHomeScreenPopup(bool homeScreen);
    static void ShowFullScreenAd();
    static void Open_Share_Sheet();  // hands "Image_Save.png" to the host's share sheet
    // Shrinks the running scene vertically to leave room for the host's banner.
    static void ScaleMyView_Global();

    // ---- native callbacks (the host calls these on the game's thread) ----
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
    static void saveShareCallback();
    // `text` holds a decimal number n, the percentage of the screen height the game may use
    // (50 to 100; others are brought into that range with a log line); null is treated as text
    // without a number. The latest request wins over one still animating.
    static void ScaleMyView(const char* text);
};

}  // namespace tumblekin
