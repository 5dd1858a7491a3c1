#include "Classes/care/medical_injection.h"

#include <cstdint>

#include "Classes/care/hint_arrow.h"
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
constexpr float kComingOutTime = 0.5f;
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

void InjectionTreatment::create() {
    MedicalView& view = *room_.view;
    const float mean = meanDesignFactor();
    displayBottom_ = addOnArm(view, "Injection_Display_Bottom.png", kDisplayBottomAt);
    liquid_ = addOnArm(view, "Injection_Lecquid.png", kLiquidAt);
    liquid_->setAnchorPoint({0.5f, 0.8f});
    plunger_ = addOnArm(view, "Injection_Press.png", kPlungerAt);
    plunger_->setAnchorPoint({0.5f, 0});
    displayTop_ = addOnArm(view, "Injection_Display_Top.png", kDisplayTopAt);
    darkHint_ = addOnArm(view, "Injection_Dark_Hint.png", kDarkHintAt);
    siteIndicator_ = addMarker(view, kSiteAt, kSiteScale * mean, 0);
    siteIndicator_->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(kSitePulseTime, kSitePulseBig * mean),
                         ScaleTo::create(kSitePulseTime, kSiteScale * mean))));
    pressZone_ = addMarker(view, kPressZoneAt, 1, kInjectionZ);
    tipMarker_ = addMarker(view, kOffCorner, kTipScale * mean, kInjectionZ);
    syringe_ = addPicture(view, "Move_Injection.png", kOffCorner, kInjectionZ);
    // The tip, not the syringe's middle, has to find the spot.
    syringeDrag_.create(view.chrome(),
                        {.parts = {{syringe_}, {tipMarker_, kTipFromSyringe}},
                         .hits = tipMarker_,
                         .target = siteIndicator_,
                         .takenByAnyMove = true,
                         .onCarried = [this] { syringe_->setRotation(kOnArmRotation); },
                         .onArrived = [this] { placeOnArm(); }});
    syringeDrag_.finish();
}

void InjectionTreatment::start() {
    sound().playEffect("You need an injection.m4a");
    MedicalView& view = *room_.view;
    view.Protin_Box_Hide();
    view.Capsule_Hide();
    view.Main_Button_Disabled();
    const ImageButton& button = view.mainButton(MedicalView::Injection);
    button.item->setVisible(false);
    syringe_->setPosition(button.menu->position());
    syringeDrag_.reset();
    // A finger that takes it on its way out stops it there.
    syringeDrag_.flyTo(kSyringeOut, kComingOutTime);
    siteIndicator_->setVisible(true);
    darkHint_->setVisible(true);
    pressZone_->setVisible(false);
}

// ---- carrying the syringe to the arm ----

void InjectionTreatment::placeOnArm() {
    for (Sprite* hint : {syringe_, darkHint_, siteIndicator_})
        hint->setVisible(false);
    tipMarker_->setPosition(kOffCorner);
    for (Sprite* piece : {liquid_, plunger_, displayTop_, displayBottom_})
        piece->setVisible(true);
}

bool InjectionTreatment::onArm() const {
    return plunger_->isVisible() && given_ == 0;
}

// ---- pushing the plunger ----

// Only the syringe on the arm can be pushed: the press zone and the plunger are there, hidden,
// the rest of the time, and must not give a second injection.
void InjectionTreatment::touchDown(const Finger& finger) {
    if (onArm() && pressZone_->boundingBox().containsPoint(finger.at))
        pressFlag_ = true;
}

void InjectionTreatment::touchMove(const Finger& finger) {
    syringeDrag_.carry(finger);
    push(finger);
}

void InjectionTreatment::touchUp(const Finger& finger) {
    syringeDrag_.release(finger);
}

void InjectionTreatment::push(const Finger& finger) {
    if (!pressFlag_ || !onArm() || !plunger_->boundingBox().containsPoint(finger.at))
        return;
    const bool rightAndDown = finger.from.x < finger.at.x && finger.at.y < finger.from.y;
    if (!rightAndDown)
        return;
    sound().playEffect("Injection_Press.m4a");
    if (plunger_->position().y <= kPlungerHome * designFactors().y) {
        pressFlag_ = false;
        room_.view->InjectionAnimationComplete();
        return;  // everything is back in its place for good
    }
    plunger_->setPosition(plunger_->position() + kPush);
    liquid_->setScaleY(liquid_->scaleY() - kLiquidPerPush);
}

void InjectionTreatment::complete() {
    for (Sprite* piece : {liquid_, plunger_, displayTop_, displayBottom_})
        piece->setVisible(false);
    syringe_->setPosition(kFar);
    syringe_->setRotation(0);
    syringeDrag_.finish();
    MedicalView& view = *room_.view;
    const ImageButton& button = view.mainButton(MedicalView::Injection);
    button.item->setVisible(true);
    darkHint_->setPosition(kDarkHintAt);
    siteIndicator_->setPosition(kSiteAt);
    displayBottom_->setPosition(kDisplayBottomAt);
    liquid_->setPosition(kLiquidAt);
    plunger_->setPosition(kPlungerAt);
    displayTop_->setPosition(kDisplayTopAt);
    pressZone_->setPosition(kPressZoneAt);
    liquid_->setScaleY(designFactors().y);
    given_ = 1;
    view.Main_Button_Enabled();
    room_.arrow->park(kFar);
    button.menu->setEnabled(false);
    button.item->setOpacity(kGivenOpacity);
    view.giveReward();
}

void InjectionTreatment::describe(PlayerState& out) const {
    out.emplace_back("syringe_carried", syringeDrag_.state() != Draggable::State::Done);
    out.emplace_back("press", pressFlag_);
    out.emplace_back("injection_given", std::int64_t{given_});
}

}  // namespace tumblekin
