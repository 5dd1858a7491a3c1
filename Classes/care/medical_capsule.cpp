// The capsule treatment: choose one of six capsules, drag it into the mouth, then drag the glass
// of water to the mouth; the drink, not the capsule, earns the reward.

#include <cstddef>
#include <initializer_list>
#include <memory>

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

constexpr int kCapsuleMenuZ = 300;
// Where the capsule goes down, a little below the character's mouth.
constexpr Vec2 kCapsuleMouthTarget{654, 474};
constexpr Vec2 kSwallowFrom{654, 458};
constexpr Vec2 kSwallowTo{654, 476};
constexpr float kSwallowedScale = 0.15f;
constexpr Vec2 kCapsuleAway{100000, 1000000};
constexpr Vec2 kDrinkingWater{649, 428};
constexpr float kWaterFillTime = 0.1f;
constexpr float kDrinkTime = 3.0f;
constexpr float kEatingFrame = 0.2f;
constexpr const char* kOpenMouth = "food_eating_char_1.png";

// The six capsule thumbnails' places in the panel, from the top.
// clang-format off
constexpr std::array<Vec2, MedicalView::kCapsules> kCapsuleSlots = {{
    {106, 638}, {104, 541}, {105, 437}, {111, 303}, {109, 203}, {107, 91},
}};
// clang-format on

}  // namespace

void MedicalView::Capsule_Create() {
    const Vec2 f = designFactors();
    for (int k = 1; k <= kCapsules; ++k) {
        ImageButton& button = capsuleButtons_[static_cast<std::size_t>(k - 1)];
        button = addMenuButton(*panel_,
                               {numbered("medical_capsule_%d_thumb.png", k), kFar,
                                capsuleTagCounter_, kCapsuleMenuZ, f.x, f.y},
                               [this](MenuItem* item) { Capsule_Select_Action(item); });
        ++capsuleTagCounter_;
    }
    capsule_ = addPicture(*this, "medical_capsule_1.png", kAside);
    capsuleMouth_ = addTarget(*this, kCapsuleMouthTarget);
}

void MedicalView::CapsuleAction() {
    sound().playEffect("choose a pill carefully.m4a");
    Protin_Box_Hide();
    Capsule_Hide();
    Main_Button_Hide();
    for (std::size_t i = 0; i < capsuleButtons_.size(); ++i)
        capsuleButtons_[i].menu->setPosition(kCapsuleSlots[i]);
    glassFront_->setPosition(kWaterGlassHome);
    glassBack_->setPosition(kWaterGlassHome);
    glassTarget_->setPosition(kMouthTarget);
    makeWater();
    waterServed_ = true;
}

// A full glass of water, filled in a tenth of a second, in the glass at its place.
void MedicalView::makeWater() {
    if (water_ != nullptr)
        water_->removeFromParent();  // the last treatment's, drunk
    water_ = addFillingBar(*this, "juiceview_glass_water.png", glassBack_->position());
    water_->runAction(ProgressTo::create(kWaterFillTime, 100));
}

void MedicalView::Capsule_Select_Action(MenuItem* item) {
    Capsule_Button_Disabled();
    const Vec2 f = designFactors();
    capsule_->stopAllActions();
    capsule_->setScale(f.x, f.y);
    for (std::size_t i = 0; i < capsuleButtons_.size(); ++i)
        capsuleButtons_[i].menu->setPosition(kCapsuleSlots[i]);
    const int k = item->tag() - (kFirstCapsuleTag - 1);
    if (k < 1 || k > kCapsules)
        return;
    sound().playEffect("Play area Button.m4a");
    Menu& menu = *capsuleButtons_[static_cast<std::size_t>(k - 1)].menu;
    capsule_->setPosition(menu.position());
    menu.setPosition(kOffCorner);
    capsule_->setTexture(numbered("medical_capsule_%d.png", k));
    capsule_->stopAllActions();
    capsule_->runAction(Sequence::create(MoveTo::create(0.5f, kCapsuleWaits),
                                         CallFunc::create([this] { Capsule_Arrow_Point(); })));
}

void MedicalView::Capsule_Arrow_Point() {
    arrow_.swing({.from = {712, 200}, .to = kArrowAtMouth, .startRotation = std::nullopt});
}

void MedicalView::Capsule_Button_Enabled() {
    setButtonsEnabled(capsuleButtons_, true);
}

void MedicalView::Capsule_Button_Disabled() {
    setButtonsEnabled(capsuleButtons_, false);
}

void MedicalView::Capsule_Hide() {
    for (ImageButton& button : capsuleButtons_)
        button.menu->setPosition(kFar);
    capsuleFlag_ = 0;
    waterGlassFlag_ = 0;
    waterServed_ = false;
    glassBack_->setPosition(kFar);
    glassFront_->setPosition(kFar);
}

// ---- the finger ----

void MedicalView::takeCapsuleOrWater(Vec2 at) {
    if (capsuleFlag_ == 0 && capsule_->boundingBox().containsPoint(at)) {
        capsuleFlag_ = 1;
    } else if (waterServed_ && waterGlassFlag_ == 0 && protinStep_ == 0 &&
               glassFront_->boundingBox().containsPoint(at)) {
        waterGlassFlag_ = 1;
        sip_.arm();
    }
}

void MedicalView::dragCapsule(Vec2 at) {
    if (capsuleFlag_ != 1)
        return;
    dragWithFinger(chrome(), {capsule_}, at);
    character_.showFace(kOpenMouth);
    arrow_.park(kFar);
    if (!meets(*capsule_, *capsuleMouth_))
        return;
    sound().playEffect("Medicine Swallow.m4a");
    const Vec2 f = designFactors();
    capsule_->setPosition(kSwallowFrom);
    capsule_->runAction(Spawn::create(
        MoveTo::create(0.5f, kSwallowTo),
        Sequence::create(ScaleTo::create(0.5f, kSwallowedScale * f.x, kSwallowedScale * f.y),
                         Hide::create(), CallFunc::create([this] { faceNormalExpression(); }))));
    arrow_.swing({.from = {879, 270}, .to = kArrowAtMouth, .startRotation = std::nullopt});
    capsuleFlag_ = 2;
}

void MedicalView::dragWater(Vec2 at) {
    if (waterGlassFlag_ != 1 || protinStep_ != 0)
        return;
    dragWithFinger(chrome(), {glassFront_, glassBack_, water_}, at);
    arrow_.park(kFar);
    if (!meets(*glassBack_, *glassTarget_))
        return;
    sip_.start();
    arrow_.park(kFar);
    for (Node* part : std::initializer_list<Node*>{water_, glassFront_, glassBack_})
        part->setPosition(kDrinkingWater);
    character_.face().runAction(
        RepeatForever::create(Animate::create({{kOpenMouth}, kEatingFrame, 1})));
    water_->runAction(Sequence::create(ReverseTime::create(ProgressTo::create(kDrinkTime, 100)),
                                       CallFunc::create([this] { CapsuleComplete(); })));
    waterGlassFlag_ = 2;
}

void MedicalView::CapsuleComplete() {
    sound().stopAllEffects();
    sip_.ended();
    character_.face().stopAllActions();
    faceNormalExpression();
    const Vec2 f = designFactors();
    capsule_->setPosition(kCapsuleAway);
    capsule_->setScale(f.x, f.y);
    capsule_->setVisible(true);
    capsuleFlag_ = 0;
    putBack({glassFront_, glassBack_}, kWaterGlassHome);
    water_->runAction(Sequence::create(MoveTo::create(kPutBackTime, kWaterGlassHome),
                                       DelayTime::create(0.3f),
                                       CallFunc::create([this] { Capsule_Hide(); }),
                                       CallFunc::create([this] { Main_Button_Show(); }),
                                       CallFunc::create([this] { Capsule_Button_Enabled(); })));
    giveReward();
}

}  // namespace tumblekin
