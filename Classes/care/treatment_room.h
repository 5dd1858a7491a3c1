#pragma once
// What the medicine scene's three treatments share: the scene they are given in (they add their
// pieces to it and call back into it), its side panel, the character, the hint arrow, the sip,
// and the glass on the table that holds the capsule's water or the protein shake.

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class MedicalView;
class CareCharacter;
class HintArrow;
class SipLoop;

struct TreatmentRoom {
    MedicalView* view = nullptr;
    engine::Layer* panel = nullptr;
    CareCharacter* character = nullptr;
    HintArrow* arrow = nullptr;
    SipLoop* sip = nullptr;
    // The protein set makes the glass; the capsule borrows it for the water.
    engine::Sprite* glassBack = nullptr;
    engine::Sprite* glassFront = nullptr;
    // Over the glass while the shake is made, at the mouth while a glass is drunk.
    engine::Sprite* glassTarget = nullptr;
};

}  // namespace tumblekin
