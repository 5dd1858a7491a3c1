#pragma once
// The medicine scene. The character stands behind the table; the panel on the left holds three
// treatments, each played by dragging things to the character:
// - capsule: choose one of six capsules, drag it into the mouth, then drag the glass of water
//   to the mouth and let the character drink;
// - protein shake: lift the box's lid, scoop powder into the glass with the spoon, pour milk
//   from the bottle, then hold the glass to the mouth until the straw has emptied it;
// - injection: drag the syringe onto the marked spot of the arm and push its plunger.
// Every finished treatment bursts hearts and gives 20 health. The injection is given once per
// visit; the others again and again. Above 90 health the treatments are switched off and
// dimmed; the scene never leaves by itself.

#include <array>
#include <memory>
#include <vector>

#include "Classes/care/care_character.h"
#include "Classes/care/hint_arrow.h"
#include "Classes/care/sip_loop.h"
#include "Classes/widgets/activity_layer.h"
#include "Classes/widgets/image_button.h"
#include "engine/math.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class MedicalView : public ActivityLayer {
  public:
    static constexpr int kCapsules = 6;
    static constexpr int kFirstCapsuleTag = 101;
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

    // ---- the main buttons ----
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

    const ImageButton& mainButton(MainButton b) const { return mainButtons_[b]; }
    // The treatment under way and its stage, what the finger holds, and whether the injection
    // has been given.
    engine::PlayerState playerState() const override;

    void onExit() override;

  private:
    void touchDown(engine::Vec2 at) override;
    void touchMove(engine::Vec2 previous, engine::Vec2 at) override;
    void touchUp() override;

    void MainButtonCreate();
    // The three treatments end alike: hearts, 20 health, and at full health no more.
    void giveReward();
    void setMainButtonsEnabled(bool enabled);

    // Touch down, move and up, one branch per thing a finger can take hold of, in the order
    // they are asked.
    void liftBoxCap(engine::Vec2 at);
    void takeSpoon(engine::Vec2 at);
    void takeBottle(engine::Vec2 at);
    void takeShake(engine::Vec2 at);
    void takeCapsuleOrWater(engine::Vec2 at);
    void touchPressZone(engine::Vec2 at);
    void dragEmptySpoon(engine::Vec2 at);
    void dragLoadedSpoon(engine::Vec2 at);
    void dragBottle(engine::Vec2 at);
    void dragShake(engine::Vec2 at);
    void dragCapsule(engine::Vec2 at);
    void dragWater(engine::Vec2 at);
    void dragSyringe(engine::Vec2 at);
    void pushPlunger(engine::Vec2 previous, engine::Vec2 at);
    void letGo();

    void placeSyringeOnArm();
    // The syringe stands on the arm, not yet pushed home.
    bool syringeOnArm() const;
    void makeWater();
    void makeMilk();

    CareCharacter character_;
    HintArrow arrow_;
    SipLoop sip_;

    engine::Sprite* background_ = nullptr;
    engine::Layer* panel_ = nullptr;
    engine::Sprite* table_ = nullptr;
    std::array<ImageButton, kMainButtons> mainButtons_;

    // Capsules, and the water that washes one down.
    std::array<ImageButton, kCapsules> capsuleButtons_;
    int capsuleTagCounter_ = kFirstCapsuleTag;
    engine::Sprite* capsule_ = nullptr;
    engine::Sprite* capsuleMouth_ = nullptr;
    engine::ProgressTimer* water_ = nullptr;
    // The glass of water stands ready from CapsuleAction until Capsule_Hide.
    bool waterServed_ = false;

    // The protein set; the glass also holds the capsule's water.
    engine::Sprite* box_ = nullptr;
    engine::Sprite* boxCap_ = nullptr;
    engine::Sprite* powder_ = nullptr;
    engine::Sprite* spoon_ = nullptr;
    engine::Sprite* spoonTip_ = nullptr;
    engine::Sprite* spoonfulPowder_ = nullptr;
    engine::Sprite* glassBack_ = nullptr;
    engine::Sprite* glassFront_ = nullptr;
    engine::Sprite* straw_ = nullptr;
    engine::Sprite* bottleShadow_ = nullptr;
    engine::Sprite* bottle_ = nullptr;
    engine::Sprite* glassTarget_ = nullptr;
    engine::Sprite* milkStream_ = nullptr;
    engine::ProgressTimer* milk_ = nullptr;

    // The injection: the syringe in place on the arm (four pieces), the hints, the hit areas
    // and the syringe the finger carries.
    engine::Sprite* displayBottom_ = nullptr;
    engine::Sprite* liquid_ = nullptr;
    engine::Sprite* plunger_ = nullptr;
    engine::Sprite* displayTop_ = nullptr;
    engine::Sprite* darkHint_ = nullptr;
    engine::Sprite* siteIndicator_ = nullptr;
    engine::Sprite* pressZone_ = nullptr;
    engine::Sprite* tipMarker_ = nullptr;
    engine::Sprite* syringe_ = nullptr;

    int protinStep_ = 0;       // 0 none, 1 lid, 2 spoon, 3 milk, 4 drink
    int spoonFlag_ = 0;        // 0, 1 held empty, 2 held with powder, 3 done
    int milkFlag_ = 0;         // 0, 1 held, 2 pouring
    int protinGlassFlag_ = 0;  // 0, 1 held, 2 drinking
    int capsuleFlag_ = 0;      // 0, 1 held, 2 swallowed
    int waterGlassFlag_ = 0;   // 0, 1 held, 2 drinking
    bool injectionActive_ = false;
    bool pressFlag_ = false;
    int injectionGiven_ = 0;
};

}  // namespace tumblekin
