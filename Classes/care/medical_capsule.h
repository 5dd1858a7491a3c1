#pragma once
// The capsule treatment of the medicine scene: choose one of six capsules, drag it into the
// mouth, then drag the glass of water to the mouth; the drink, not the capsule, earns the
// reward, and the water alone earns it too.

#include <array>

#include "Classes/care/draggable.h"
#include "Classes/care/treatment_room.h"
#include "Classes/widgets/activity_layer.h"
#include "Classes/widgets/image_button.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class CapsuleTreatment {
  public:
    static constexpr int kCapsules = 6;
    static constexpr int kFirstTag = 101;

    explicit CapsuleTreatment(TreatmentRoom& room) : room_(room) {}

    // The six capsule buttons (parked), the capsule and the mouth it goes down.
    void create();
    // The capsule main button: the capsules in the panel and a full glass of water.
    void start();
    void choose(engine::MenuItem* item);
    // The arrow swings from the chosen capsule to the mouth.
    void pointArrowToMouth();
    // The water is drunk: the reward, and the buttons come back.
    void complete();
    // The capsules and the glass go away; nothing is held.
    void hide();
    void setButtonsEnabled(bool enabled);

    // The capsule first; a touch that takes it does not take the glass.
    void touchDown(const Finger& finger);
    void touchMove(const Finger& finger);
    void touchUp(const Finger& finger);
    // "capsule": 0 resting, 1 held, 2 swallowed; "water_glass": 0, 1 held, 2 drinking.
    void describe(engine::PlayerState& out) const;

  private:
    void makeWater();
    void swallow();
    void drinkWater();
    void placeButtons();

    TreatmentRoom& room_;
    std::array<ImageButton, kCapsules> buttons_;
    int tagCounter_ = kFirstTag;
    engine::Sprite* capsule_ = nullptr;
    engine::Sprite* mouth_ = nullptr;
    engine::ProgressTimer* water_ = nullptr;
    // The glass of water stands ready from start() until hide(); while it does, no shake is
    // under way.
    bool waterServed_ = false;
    Draggable capsuleDrag_, waterDrag_;
};

}  // namespace tumblekin
