#pragma once
// The medicine scene. The character stands behind the table; the panel on the left holds three
// treatments, each played by dragging things to the character:
// - capsule: choose one of six capsules, drag it into the mouth, then drag the glass of water
//   to the mouth and let the character drink;
// - protein shake: lift the box's lid, scoop powder into the glass with the spoon, pour milk
//   from the bottle, then hold the glass to the mouth until the straw has emptied it;
// - injection: drag the syringe onto the marked spot of the arm and push its plunger.
// Every finished treatment bursts hearts and gives 20 health. One treatment is given at a time;
// the injection once per visit, the others again and again. Above 90 health the treatments are
// switched off and dimmed; the scene never leaves by itself.
//
// Each treatment is a component of its own; the scene owns the panel and its three main
// buttons, the reward, the full-health check, and hands every touch to the treatments in turn.

#include <array>
#include <memory>
#include <optional>

#include "Classes/care/care_character.h"
#include "Classes/care/hint_arrow.h"
#include "Classes/care/medical_capsule.h"
#include "Classes/care/medical_injection.h"
#include "Classes/care/medical_protein.h"
#include "Classes/care/sip_loop.h"
#include "Classes/care/treatment_room.h"
#include "Classes/widgets/activity_layer.h"
#include "Classes/widgets/image_button.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class MedicalView : public ActivityLayer {
  public:
    // The main buttons, in the order of the panel from the top.
    enum MainButton { Injection, Protein, Capsule, kMainButtons };

    MedicalView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<MedicalView> create();
    bool init() override;

    // ---- builders (the character comes with the care scenery) ----
    void Capsule_Create();
    void Protin_Box_Create();
    void InjectionCreate();

    // ---- the main buttons: each starts its treatment unless one is under way ----
    void InjectionAction();
    void ProtinAction();
    void CapsuleAction();
    void Main_Button_Show();
    void Main_Button_Hide();
    void Main_Button_Enabled();
    void Main_Button_Disabled();

    // ---- capsules ----
    void Capsule_Select_Action(engine::MenuItem* item);
    void Capsule_Arrow_Point();
    void CapsuleComplete();
    void Capsule_Hide();
    void Capsule_Button_Enabled();
    void Capsule_Button_Disabled();

    // ---- the protein shake ----
    void Protin_Box_Hide();
    void Milk_Pour_Animation();
    void Milk_Pour_Complete();
    void DrinkComplete();
    void Object_Put_Down_Sound();

    // ---- the injection ----
    void InjectionAnimationComplete();

    void faceNormalExpression();
    void faceHappyExpression();
    // Every frame for the life of the scene: above 90 health nothing more can be given.
    void Health_Progress_Check();
    // The three treatments end alike: hearts, 20 health, and at full health no more.
    void giveReward();

    const ImageButton& mainButton(MainButton b) const { return mainButtons_[b]; }
    // The treatment under way and its stage, what the finger holds, and whether the injection
    // has been given.
    engine::PlayerState playerState() const override;

    void onExit() override;

  private:
    void touchDown(const Finger& finger) override;
    void touchMove(const Finger& finger) override;
    void touchUp(const Finger& finger) override;

    void MainButtonCreate();
    void setMainButtonsEnabled(bool enabled);
    // A treatment starts only while none is under way: two fingers on two main buttons give
    // the first one lifted.
    bool beginTreatment(MainButton treatment);
    void treatmentOver();

    CareCharacter character_;
    HintArrow arrow_;
    SipLoop sip_;

    engine::Sprite* background_ = nullptr;
    engine::Layer* panel_ = nullptr;
    engine::Sprite* table_ = nullptr;
    std::array<ImageButton, kMainButtons> mainButtons_;
    std::optional<MainButton> treatment_;

    TreatmentRoom room_;
    CapsuleTreatment capsule_{room_};
    ProteinShake shake_{room_};
    InjectionTreatment injection_{room_};
};

}  // namespace tumblekin
