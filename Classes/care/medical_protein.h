#pragma once
// The protein shake of the medicine scene, in its strict order: lift the box's lid, scoop powder
// with the spoon and tip it into the glass, pour the milk from the bottle, then hold the glass
// to the mouth until the straw has emptied it.

#include "Classes/care/draggable.h"
#include "Classes/care/treatment_room.h"
#include "Classes/widgets/activity_layer.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class ProteinShake {
  public:
    explicit ProteinShake(TreatmentRoom& room) : room_(room) {}

    // The protein set, all parked, with the glass the capsule's water is drunk from too.
    void create();
    // The protein main button sets the table; the lid comes first.
    void start();
    // Everything but the spoonful and the milk in the glass goes away.
    void hide();
    void pourMilk();
    void milkPoured();
    // The shake is drunk: the reward, and the buttons come back a second later.
    void drunk();
    void putDownSound();

    // The lid, the spoon, the bottle, the glass: only the step's own answers.
    void touchDown(const Finger& finger);
    void touchMove(const Finger& finger);
    void touchUp(const Finger& finger);
    // "protein_step", "spoon" (0, 1 held empty, 2 loaded, 3 tipped), "milk" (0, 1 held,
    // 2 pouring), "shake_glass" (0, 1 held, 2 drinking).
    void describe(engine::PlayerState& out) const;

  private:
    void DraggablesCreate();
    void liftLid();
    void spoonInPowder();
    void spoonOverGlass();
    void bottleOverGlass();
    void strawAtMouth();
    void makeMilk();

    TreatmentRoom& room_;
    int step_ = 0;  // 0 none, 1 lid, 2 spoon, 3 milk, 4 drink

    engine::Sprite* box_ = nullptr;
    engine::Sprite* boxCap_ = nullptr;
    engine::Sprite* powder_ = nullptr;
    engine::Sprite* spoon_ = nullptr;
    engine::Sprite* spoonTip_ = nullptr;
    engine::Sprite* spoonfulPowder_ = nullptr;
    engine::Sprite* straw_ = nullptr;
    engine::Sprite* bottleShadow_ = nullptr;
    engine::Sprite* bottle_ = nullptr;
    engine::Sprite* milkStream_ = nullptr;
    engine::ProgressTimer* milk_ = nullptr;

    // The spoon goes into the powder from the table; once loaded it is left wherever it is let
    // go, and any finger's move carries it on to the glass.
    Draggable emptySpoon_, loadedSpoon_, bottleDrag_, glassDrag_;
};

}  // namespace tumblekin
