#pragma once
// The injection of the medicine scene, given once a visit: the syringe comes out of its button,
// the finger carries it onto the pulsing spot on the arm, then pushes on its plunger, right and
// down, until it is home.

#include "Classes/care/draggable.h"
#include "Classes/care/treatment_room.h"
#include "Classes/widgets/activity_layer.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class InjectionTreatment {
  public:
    explicit InjectionTreatment(TreatmentRoom& room) : room_(room) {}

    // The syringe on the arm (hidden), its hints and hit areas, and the syringe to carry.
    void create();
    // The injection main button: the syringe comes out and the spot on the arm shows.
    void start();
    // The plunger is home: everything back in its place, the reward, the button off for good.
    void complete();
    bool given() const { return given_ != 0; }

    void touchDown(const Finger& finger);
    void touchMove(const Finger& finger);
    void touchUp(const Finger& finger);
    // "syringe_carried", "press", "injection_given".
    void describe(engine::PlayerState& out) const;

  private:
    void placeOnArm();
    // The syringe stands on the arm, not yet pushed home.
    bool onArm() const;
    void push(const Finger& finger);

    TreatmentRoom& room_;
    // The syringe shown in place on the arm (four pieces), the hints, the hit areas and the
    // syringe the finger carries.
    engine::Sprite* displayBottom_ = nullptr;
    engine::Sprite* liquid_ = nullptr;
    engine::Sprite* plunger_ = nullptr;
    engine::Sprite* displayTop_ = nullptr;
    engine::Sprite* darkHint_ = nullptr;
    engine::Sprite* siteIndicator_ = nullptr;
    engine::Sprite* pressZone_ = nullptr;
    engine::Sprite* tipMarker_ = nullptr;
    engine::Sprite* syringe_ = nullptr;
    // Out of its button, any finger's move carries the syringe; it stays where it is let go.
    Draggable syringeDrag_;
    bool pressFlag_ = false;
    int given_ = 0;
};

}  // namespace tumblekin
