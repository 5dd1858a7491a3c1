// The injection, given once a visit: the syringe comes out of its button, the finger carries it
// onto the pulsing spot on the arm, and pushes on its plunger, right and down, press it in.

#include <cstdint>
#include <initializer_list>

#include "Classes/care/care_stage.h"
#include "Classes/care/medical_places.h"
#include "Classes/care/medical_view.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;
using namespace medical;

namespace {

constexpr float kOnArmRotation = 150;
constexpr int kInjectionZ = 5;
constexpr std::uint8_t kGivenOpacity = 150;

// The syringe shown in place on the arm, and its hints, where they stand when unused.
constexpr Vec2 kDisplayBottomAt{506, 422};
constexpr Vec2 kLiquidAt{529, 380};
constexpr Vec2 kPlungerAt{465, 491};
constexpr Vec2 kDisplayTopAt{505, 422};
constexpr Vec2 kDarkHintAt{505, 421};
constexpr Vec2 kSiteAt{546, 350};
constexpr Vec2 kPressZoneAt{470, 484};

// The site marker pulses between these, times the mean design factor.
constexpr float kSiteScale = 0.4f;
constexpr float kSitePulseBig = 0.6f;
constexpr float kSitePulseTime = 0.5f;
constexpr float kTipScale = 0.2f;

constexpr Vec2 kSyringeOut{665, 174};
constexpr Vec2 kTipFromSyringe{40, -70};
// Each push moves the plunger this far (window points) and empties this much of the liquid.
constexpr Vec2 kPush{3, -5};
constexpr float kLiquidPerPush = 0.06f;
// The push that finds the plunger this low (vertical design points) gives the injection.
constexpr float kPlungerHome = 460;

Sprite* addOnArm(Node& scene, const char* image, Vec2 at) {
    Sprite* piece = addPicture(scene, image, at);
    piece->setRotation(kOnArmRotation);
    piece->setVisible(false);
    return piece;
}

// A uniform scale of the mean design factor, hidden.
Sprite* addMarker(Node& scene, Vec2 at, float scale, int z) {
    Sprite* marker = addPicture(scene, "Injection_Hint_Indicator.png", at, z);
    marker->setScale(scale);
    marker->setVisible(false);
    return marker;
}

}  // namespace

void MedicalView::InjectionCreate() {
    const float mean = meanDesignFactor();
    displayBottom_ = addOnArm(*this, "Injection_Display_Bottom.png", kDisplayBottomAt);
    liquid_ = addOnArm(*this, "Injection_Lecquid.png", kLiquidAt);
    liquid_->setAnchorPoint({0.5f, 0.8f});
    plunger_ = addOnArm(*this, "Injection_Press.png", kPlungerAt);
    plunger_->setAnchorPoint({0.5f, 0});
    displayTop_ = addOnArm(*this, "Injection_Display_Top.png", kDisplayTopAt);
    darkHint_ = addOnArm(*this, "Injection_Dark_Hint.png", kDarkHintAt);
    siteIndicator_ = addMarker(*this, kSiteAt, kSiteScale * mean, 0);
    siteIndicator_->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(kSitePulseTime, kSitePulseBig * mean),
                         ScaleTo::create(kSitePulseTime, kSiteScale * mean))));
    pressZone_ = addMarker(*this, kPressZoneAt, 1, kInjectionZ);
    tipMarker_ = addMarker(*this, kOffCorner, kTipScale * mean, kInjectionZ);
    syringe_ = addPicture(*this, "Move_Injection.png", kOffCorner, kInjectionZ);
}

void MedicalView::InjectionAction() {
    sound().playEffect("You need an injection.m4a");
    Protin_Box_Hide();
    Capsule_Hide();
    Main_Button_Disabled();
    const ImageButton& button = mainButtons_[Injection];
    button.item->setVisible(false);
    injectionActive_ = true;
    syringe_->setPosition(button.menu->position());
    syringe_->runAction(MoveTo::create(0.5f, kSyringeOut));
    siteIndicator_->setVisible(true);
    darkHint_->setVisible(true);
    pressZone_->setVisible(false);
}

// ---- carrying the syringe to the arm ----

void MedicalView::dragSyringe(Vec2 at) {
    if (!injectionActive_)
        return;
    syringe_->setRotation(kOnArmRotation);
    dragWithFinger(chrome(), {syringe_}, at);
    tipMarker_->setPosition(syringe_->position() + kTipFromSyringe);
    if (meets(*tipMarker_, *siteIndicator_))
        placeSyringeOnArm();
}

void MedicalView::placeSyringeOnArm() {
    injectionActive_ = false;
    for (Sprite* hint : {syringe_, darkHint_, siteIndicator_})
        hint->setVisible(false);
    tipMarker_->setPosition(kOffCorner);
    for (Sprite* piece : {liquid_, plunger_, displayTop_, displayBottom_})
        piece->setVisible(true);
}

bool MedicalView::syringeOnArm() const {
    return plunger_->isVisible() && injectionGiven_ == 0;
}

// ---- pushing the plunger ----

// Only the syringe on the arm can be pushed: the press zone and the plunger are there, hidden,
// the rest of the time, and must not give a second injection.
void MedicalView::touchPressZone(Vec2 at) {
    if (syringeOnArm() && pressZone_->boundingBox().containsPoint(at))
        pressFlag_ = true;
}

void MedicalView::pushPlunger(Vec2 previous, Vec2 at) {
    if (!pressFlag_ || !syringeOnArm() || !plunger_->boundingBox().containsPoint(at))
        return;
    const bool rightAndDown = previous.x < at.x && at.y < previous.y;
    if (!rightAndDown)
        return;
    sound().playEffect("Injection_Press.m4a");
    if (plunger_->position().y <= kPlungerHome * designFactors().y) {
        pressFlag_ = false;
        InjectionAnimationComplete();
        return;  // everything is back in its place for good
    }
    plunger_->setPosition(plunger_->position() + kPush);
    liquid_->setScaleY(liquid_->scaleY() - kLiquidPerPush);
}

void MedicalView::InjectionAnimationComplete() {
    for (Sprite* piece : {liquid_, plunger_, displayTop_, displayBottom_})
        piece->setVisible(false);
    syringe_->setPosition(kFar);
    syringe_->setRotation(0);
    injectionActive_ = false;
    const ImageButton& button = mainButtons_[Injection];
    button.item->setVisible(true);
    darkHint_->setPosition(kDarkHintAt);
    siteIndicator_->setPosition(kSiteAt);
    displayBottom_->setPosition(kDisplayBottomAt);
    liquid_->setPosition(kLiquidAt);
    plunger_->setPosition(kPlungerAt);
    displayTop_->setPosition(kDisplayTopAt);
    pressZone_->setPosition(kPressZoneAt);
    liquid_->setScaleY(designFactors().y);
    injectionGiven_ = 1;
    Main_Button_Enabled();
    arrow_.park(kFar);
    button.menu->setEnabled(false);
    button.item->setOpacity(kGivenOpacity);
    giveReward();
}

}  // namespace tumblekin
