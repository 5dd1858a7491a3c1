#pragma once
// The game's side of the conversation with the host: the calls scenes make into the host and
// the native callbacks the host makes into the game. All calls are fire-and-forget; a method
// the host lacks is skipped.

#include <string>

namespace tumblekin {

// Class paths of the host's classes.
inline constexpr const char* kHostActivityClass = "com/orvanta/tumblekin/Tumblekin";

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
    // `text` holds a decimal number n, the percentage of the screen height the game may use;
    // null is treated as text without a number.
    static void ScaleMyView(const char* text);
};

}  // namespace tumblekin
