#pragma once
// The chooser screens (the activity chooser, the workout chooser, the sports and the food
// chooser) are one screen read from a table: a background and a frame, a panel that drops in
// from above with a title and one picture button per destination, each alone in a menu panel.
// A press says the button's sound, bounces the button and, 0.3 s later, opens its destination;
// a second press restarts both. The back key leaves at once. Each named chooser is a thin class
// that hands its table to Chooser.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Classes/widgets/image_button.h"
#include "engine/math.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

// How a node is scaled by the design factors.
enum class DesignScale {
    One,   // scale 1
    Full,  // W / 1024 across, H / 768 up
    Mean,  // their mean, uniformly
};

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

// Where a button leads. A scene that is not built yet has no factory: its button says so in the
// log and the chooser stays.
struct Destination {
    const char* scene;
    SceneFactory make = nullptr;
};

struct ChooserButton {
    int tag;
    const char* image;
    engine::Vec2 position;
    DesignScale scale;
    const char* sound;
    const char* operation;  // the name of the operation that opens the destination
    Destination destination;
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
    const char* text;  // nullptr: no title
    const char* font = "Label_font.ttf";
    float size = 60;
    engine::Vec2 position{512, 560};
    engine::Color3B colour{61, 30, 0};
    int z = 20;
};

struct ChooserTable {
    const char* screenName;
    std::span<const ChooserStep> steps;
    const char* background;
    const char* frame;
    DesignScale backdropScale;
    const char* greeting;  // nullptr: silent
    const char* panel;
    DesignScale panelScale;
    ChooserTitle title;
    std::span<const ChooserButton> buttons;
    // The press pulse bounces around this scale (a full-scale button is left at the mean).
    DesignScale pulseAround;
    // Every press, whatever the button, hides the host's promotion button.
    bool pressHidesMoreButton;
    // The operation enables its button again before it leaves.
    bool operationEnablesButton;
    Destination backKey;
};

class Chooser : public engine::Layer {
  public:
    explicit Chooser(const ChooserTable& table) : table_(table) {}
    bool init() override;

    // The press handler of every button, chosen by tag.
    void Button_Select_Action(engine::MenuItem* item);

    void onKeyBack() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    engine::Layer* content() const { return content_; }

  private:
    // Replaces the running scene by the destination, or logs that it is not built yet.
    static void open(const Destination& destination);
    void runStep(ChooserStep step);
    void BackdropCreate();
    void PanelCreate();
    void ButtonCreate(const ChooserButton& row);
    void runOperation(const ChooserButton& row, engine::MenuItem* item);
    const ChooserButton* rowOf(int tag) const;

    const ChooserTable& table_;
    engine::Vec2 lastTouch_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Layer* content_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Label* title_ = nullptr;
};

}  // namespace tumblekin
