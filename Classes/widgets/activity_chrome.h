#pragma once
// The controls every activity scene carries around its own content: the menu button at the top
// right, the settings group (a settings button that slides out level, home and sound buttons),
// the back key, the touch bookkeeping at the start of every touch callback, and the health and
// energy bars. A scene is an ActivityLayer, which owns the chrome, picks its row of the style
// table and runs the back key and the bookkeeping; the scene calls the builders from its
// initialiser.

#include <string>
#include <vector>

#include "Classes/widgets/image_button.h"
#include "engine/math.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "engine/touch.h"

namespace tumblekin {

// The thirteen scenes that carry the chrome.
enum class ActivityKind {
    AbsView,
    CardioView,
    ChestView,
    NeckView,
    LowerArmView,
    UpperArmView,
    LowerLegView,
    UpperLegView,
    YogaView,
    FoodView,
    JuiceView,
    MedicalView,
    DressupView,
    Count
};

// Where a scene's gauge bars stand.
enum class GaugePlacement {
    Workout,    // energy (100, 660), health (100, 590); health above 90 shows as 99
    FoodJuice,  // energy (252, 452), health (252, 552)
    Medical,    // energy (252, 645), health (252, 552)
    None,
};

// One scene's row of the table of differences.
struct ChromeStyle {
    ActivityKind kind;
    const char* className;      // also the analytics screen "Tumblekin_<className>"
    float columnX;              // x of the menu button and of the settings column
    bool settingsOnScreen;      // the settings button rests on the menu button's spot
    const char* settingsImage;  // the fourth settings button's picture
    bool exitsStopEffects;      // LevelAction / HomeAction stop all effects first
    bool touchUpLog;            // touch up writes " X : %3.0f Y : %3.0f"
    GaugePlacement bars;
};

const ChromeStyle& chromeStyle(ActivityKind kind);

// Design positions shared by the chrome and its tests.
inline constexpr float kChromeButtonY = 635;
inline constexpr float kFarAway = 100000000;
inline constexpr float kColumnY[3] = {520, 405, 290};  // level, home, sound when open

struct GaugeBars {
    engine::Sprite* energyBackground = nullptr;
    engine::ProgressTimer* energy = nullptr;
    engine::Sprite* healthBackground = nullptr;
    engine::ProgressTimer* health = nullptr;
};

class ActivityChrome {
  public:
    ActivityChrome(engine::Layer& scene, ActivityKind kind);

    // The first steps of every initialiser after the layer's own: no home-screen pop-up, the
    // analytics screen, back key and touches on.
    void begin();
    // The gauge bars (scenes with bars only), added at z-order 0.
    GaugeBars& GaugeBarsCreate();
    // The settings group at z-order 300.
    void SettingButtonCreate();
    // The menu button at z-order 100: the last step of every initialiser.
    void MenuButtonCreate();
    // Care scenes hide the menu button while the finger drags something, so a dish or a glass
    // dragged over it cannot press it; every touch up shows it again. A hidden button takes no
    // touches.
    void setMenuButtonShown(bool shown);

    void SettingAction();
    void SoundAction();
    void LevelAction();
    void HomeAction();
    void method_one();
    // Back key: straight to the activity chooser.
    void keyBack();

    // Touch bookkeeping: remember the touch point (canvas coordinates) and drop unused textures;
    // touch up also writes the log line where the style asks for it and shows the menu button
    // again.
    void touchBegan(const std::vector<engine::Touch*>& touches);
    void touchMoved(const std::vector<engine::Touch*>& touches);
    void touchEnded(const std::vector<engine::Touch*>& touches);
    // A cancelled touch drops what it dragged, so the menu button comes back.
    void touchCancelled();
    engine::Vec2 lastTouch() const { return lastTouch_; }

    GaugeBars& bars() { return bars_; }
    const ImageButton& menuButton() const { return menuButton_; }
    const ImageButton& soundButton() const { return sound_; }
    const ImageButton& levelButton() const { return level_; }
    const ImageButton& homeButton() const { return home_; }
    const ImageButton& settingsButton() const { return settings_; }
    int settingsOpen() const { return settingsOpen_; }

  private:
    void leaveForActivityChooser();
    void openColumn();
    void closeColumn();

    engine::Layer& scene_;
    const ChromeStyle& style_;
    engine::Vec2 lastTouch_;
    ImageButton menuButton_;
    ImageButton sound_, level_, home_, settings_;
    int settingsOpen_ = 0;
    GaugeBars bars_;
};

}  // namespace tumblekin
