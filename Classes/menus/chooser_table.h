#pragma once
// What one chooser changes in the shared chooser screen: its analytics screen, the order of its
// initialiser's steps, how its backdrop and panel are scaled, its greeting, panel and title, its
// buttons and where each leads, and what a press and the back key do. The four rows stand side
// by side in chooser_table.cpp, with defaults for what all four share, and the buttons of all
// four in one table below them; each chooser class picks its row.

#include <span>

#include "engine/math.h"

namespace tumblekin {

// The four choosers, named after their classes.
enum class ChooserKind {
    ChooseActivityView,
    ChooseWorkOut,
    SportsSelectView,
    FoodSelectView,
    Count
};

// How a node is scaled by the design factors.
enum class DesignScale {
    One,   // scale 1
    Full,  // W / 1024 across, H / 768 up
    Mean,  // their mean, uniformly
};

struct ChooserButton {
    ChooserKind chooser;
    int tag;
    const char* image;
    engine::Vec2 position;
    DesignScale scale;
    const char* sound;
    const char* operation;  // the name of the operation that opens the destination
    const char* opens;      // the destination scene's name
};

// The steps of a chooser's initialiser; the choosers differ in the order of the host calls.
enum class ChooserStep {
    NotHomeScreen,   // the host's home-screen pop-up: not the title screen
    ShowMoreButton,  // the host's promotion button comes back
    FullScreenAd,    // the host shows an interstitial advertisement
    SendScreen,      // the analytics screen name
    EnableBackKey,
    EnableTouches,
    Backdrop,     // background and frame
    Greeting,     // the chooser's spoken name
    DropInPanel,  // the panel layer with the panel picture, the title and the buttons
};

struct ChooserTitle {
    const char* text = nullptr;  // nullptr: no title
    const char* font = "Label_font.ttf";
    float size = 60;
    engine::Vec2 position{512, 560};
    engine::Color3B colour{61, 30, 0};
    int z = 20;
};

struct ChooserTable {
    ChooserKind kind;
    const char* screenName;
    std::span<const ChooserStep> steps;
    DesignScale backdropScale;
    const char* greeting;  // nullptr: silent
    const char* panel;
    DesignScale panelScale;
    ChooserTitle title;
    // The press pulse bounces around this scale (a full-scale button is left at the mean).
    DesignScale pulseAround;
    // Every press, whatever the button, hides the host's promotion button.
    bool pressHidesMoreButton;
    // The operation enables its button again before it leaves.
    bool operationEnablesButton;
    const char* backKey;  // the scene the back key opens at once
    // The same in all four.
    const char* background = "main_bg.png";
    const char* frame = "choose_activity_bg.png";
};

const ChooserTable& chooserTable(ChooserKind kind);
// The chooser's buttons, in the order they are made.
std::span<const ChooserButton> chooserButtons(ChooserKind kind);

}  // namespace tumblekin
