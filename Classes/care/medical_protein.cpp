// The protein shake, in its strict order: lift the box's lid, scoop powder with the spoon and
// tip it into the glass, pour the milk from the bottle, then hold the glass to the mouth until
// the straw has emptied it.

#include <initializer_list>
#include <string>
#include <vector>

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

constexpr int kGlassFrontZ = 10;
constexpr int kOverGlassZ = 100;  // the held bottle and the pouring stream
constexpr int kFrontWhilePouringZ = 101;

// Where ProtinAction sets the table.
constexpr Vec2 kBoxAt{516, 168};
constexpr Vec2 kPowderAt{514, 243};
constexpr Vec2 kBoxCapAt{514, 239};
constexpr Vec2 kBottleShadowAt{837, 140};
constexpr Vec2 kGlassTargetOverGlass{741, 270};

constexpr Vec2 kBoxCapOff{534, 51};
// The spoon's tip, from the finger: the bowl first, and once loaded the far end of the bowl.
constexpr Vec2 kEmptyTipFromFinger{110, 71};
constexpr Vec2 kLoadedTipFromFinger{80, 71};
constexpr float kPowderDropX = 682;
constexpr Vec2 kPowderInGlass{682, 170};
constexpr float kPowderInGlassScale = 0.8f;
constexpr Vec2 kSpoonDropped{798, 340};
constexpr Vec2 kBottlePouring{765, 330};
constexpr float kBottleTilt = -50;
constexpr Vec2 kStreamAt{689, 293};
constexpr int kPourFrames = 14;
constexpr float kPourFrame = 0.2f;
constexpr Color3B kMilkTint{234, 209, 73};
constexpr float kFillTime = 3.0f;
constexpr float kDrinkTime = 3.0f;
constexpr Vec2 kDrinkingGlass{649, 377};
constexpr float kStrawAboveGlass = 30;
constexpr float kEatingFrame = 0.2f;
constexpr float kAfterDrink = 1.0f;

const char* const kPlainSpoon = "medical_protin_box_spoon.png";
const char* const kLoadedSpoon = "medical_protin_box_spoon_with_P.png";

}  // namespace

void MedicalView::Protin_Box_Create() {
    box_ = addPicture(*this, "medical_protin_box.png", kAside);
    powder_ = addPicture(*this, "medical_protin_box_powder.png", kAside);
    boxCap_ = addPicture(*this, "medical_protin_box_cap.png", kAside);
    spoon_ = addPicture(*this, kPlainSpoon, kAside);
    spoon_->setAnchorPoint({0.8f, 0.9f});
    spoonTip_ = addTarget(*this, kAside);
    spoonfulPowder_ = addPicture(*this, "medical_protin_spoon_p.png", kAside);
    glassBack_ = addPicture(*this, "juiceview_glass_up.png", kAside);
    glassFront_ = addPicture(*this, "juiceview_glass_down.png", kAside, kGlassFrontZ);
    straw_ = addPicture(*this, "playarea_straw.png", kFar);
    bottleShadow_ = addPicture(*this, "juiceview_milk_bottle_shadow.png", kAside);
    bottle_ = addPicture(*this, "juiceview_milk_bottle.png", kAside);
    glassTarget_ = addTarget(*this, kAside);
    milkStream_ = addPicture(*this, "juiceview_milk_animation_4.png", kAside);
}

void MedicalView::ProtinAction() {
    Protin_Box_Hide();
    Capsule_Hide();
    Main_Button_Disabled();
    sound().playEffect("Its time to have protein shake.m4a");
    box_->setPosition(kBoxAt);
    spoon_->setPosition(kSpoonHome);
    powder_->setPosition(kPowderAt);
    boxCap_->setPosition(kBoxCapAt);
    glassBack_->setPosition(kShakeGlassHome);
    straw_->setPosition(kStrawHome);
    glassFront_->setPosition(kShakeGlassHome);
    bottleShadow_->setPosition(kBottleShadowAt);
    bottle_->setPosition(kBottleHome);
    glassTarget_->setPosition(kGlassTargetOverGlass);
    milkStream_->setPosition(kFar);
    // The last drink may have parked the arrow in a swing's hidden moment: this bob shows it.
    arrow_.bob({.at = {588, 281}, .showsEachTime = true});
    protinStep_ = 1;
}

void MedicalView::Protin_Box_Hide() {
    // The spoonful and the milk stay where they are.
    for (Sprite* piece : {box_, boxCap_, powder_, spoon_, glassBack_, glassFront_, straw_, bottle_,
                          bottleShadow_, glassTarget_, milkStream_})
        piece->setPosition(kFar);
}

void MedicalView::Object_Put_Down_Sound() {
    sound().playEffect("Play area Button.m4a");
}

// ---- step 1: the lid ----

void MedicalView::liftBoxCap(Vec2 at) {
    if (protinStep_ != 1 || !boxCap_->boundingBox().containsPoint(at))
        return;
    sound().playEffect("Mixer Cap.m4a");
    boxCap_->runAction(MoveTo::create(0.5f, kBoxCapOff));
    protinStep_ = 2;
    // From the spoon to the box.
    arrow_.swing({.from = {760, 173},
                  .to = {517, 340},
                  .startRotation = -40,
                  .turns = true,
                  .endRotation = -40});
}

// ---- step 2: the spoon ----

void MedicalView::takeSpoon(Vec2 at) {
    if (protinStep_ != 2 || spoonFlag_ != 0 || !spoon_->boundingBox().containsPoint(at))
        return;
    spoonFlag_ = 1;
    sound().playEffect("Play area Button.m4a");
}

void MedicalView::dragEmptySpoon(Vec2 at) {
    if (protinStep_ != 2 || spoonFlag_ != 1)
        return;
    spoon_->setZOrder(kGlassFrontZ);
    dragWithFinger(chrome(), {spoon_}, at);
    spoonTip_->setPosition(at - kEmptyTipFromFinger);
    if (!meets(*spoonTip_, *powder_))
        return;
    sound().playEffect("Protein Powder.m4a");
    arrow_.sprite().setRotation(0);
    arrow_.bob({.at = {743, 300}, .showsEachTime = true});
    spoon_->setTexture(kLoadedSpoon);
    spoonFlag_ = 2;
}

// A loaded spoon let go of stays where it is; any later drag carries it on.
void MedicalView::dragLoadedSpoon(Vec2 at) {
    if (protinStep_ != 2 || spoonFlag_ != 2)
        return;
    dragWithFinger(chrome(), {spoon_}, at);
    spoonTip_->setPosition(at - kLoadedTipFromFinger);
    if (!meets(*spoonTip_, *glassTarget_))
        return;
    sound().playEffect("Protein Powder Drop.m4a");
    // From the bottle to the glass.
    arrow_.swing({.from = {926, 327},
                  .to = {682, 300},
                  .startRotation = -40,
                  .turns = true,
                  .endRotation = -40});
    const Vec2 f = designFactors();
    spoonfulPowder_->setPosition(kPowderDropX, spoonTip_->position().y);
    spoonfulPowder_->runAction(
        Spawn::create(MoveTo::create(0.3f, kPowderInGlass),
                      ScaleTo::create(0.3f, kPowderInGlassScale * f.x, kPowderInGlassScale * f.y)));
    spoon_->setPosition(kSpoonDropped);
    spoon_->setTexture(kPlainSpoon);
    spoon_->runAction(Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.3f, kSpoonHome)));
    spoonFlag_ = 3;
    protinStep_ = 3;
}

// ---- step 3: the milk ----

void MedicalView::takeBottle(Vec2 at) {
    if (protinStep_ != 3 || milkFlag_ != 0 || !bottle_->boundingBox().containsPoint(at))
        return;
    sound().playEffect("Mixer Cap.m4a");
    milkFlag_ = 1;
}

void MedicalView::dragBottle(Vec2 at) {
    if (protinStep_ != 3 || milkFlag_ != 1)
        return;
    bottle_->setZOrder(kOverGlassZ);
    dragWithFinger(chrome(), {bottle_}, at);
    bottleShadow_->setVisible(false);
    if (!meets(*bottle_, *glassTarget_))
        return;
    arrow_.park(kOffCorner);
    arrow_.sprite().setRotation(0);
    bottle_->setRotation(kBottleTilt);
    bottle_->setPosition(kBottlePouring);
    bottleShadow_->setVisible(false);
    Milk_Pour_Animation();
    milkFlag_ = 2;
}

void MedicalView::Milk_Pour_Animation() {
    sound().playEffect("Milk Pouring.m4a");
    milkStream_->setZOrder(kOverGlassZ);
    glassFront_->setZOrder(kFrontWhilePouringZ);
    milkStream_->setPosition(kStreamAt);
    spoonfulPowder_->setPosition(kFar);
    // The stream stays on its last picture.
    milkStream_->runAction(Sequence::create(
        Animate::create(
            {numberedSeries("juiceview_milk_animation_%d.png", kPourFrames), kPourFrame, 1}),
        CallFunc::create([this] { Milk_Pour_Complete(); })));
    makeMilk();
}

// The milk rises in the glass while it pours.
void MedicalView::makeMilk() {
    if (milk_ != nullptr)
        milk_->removeFromParent();  // the last shake's, drunk
    milk_ = addFillingBar(*this, "juiceview_glass_juice_greyscale.png", glassBack_->position());
    milk_->setColor(kMilkTint);
    milk_->runAction(ProgressTo::create(kFillTime, 100));
}

void MedicalView::Milk_Pour_Complete() {
    // The glass is full when the pouring ends, even though the fill was given a little longer.
    milk_->stopAllActions();
    milk_->setPercentage(100);
    glassFront_->setZOrder(kGlassFrontZ);
    bottle_->runAction(Spawn::create(RotateTo::create(0.5f, 0), MoveTo::create(0.5f, kBottleHome)));
    bottleShadow_->runAction(Sequence::create(DelayTime::create(0.5f), Show::create()));
    // From the glass to the mouth.
    arrow_.swing({.from = {739, 224}, .to = {694, 490}, .startRotation = std::nullopt});
    glassTarget_->setPosition(kMouthTarget);
    protinStep_ = 4;
}

// ---- step 4: the drink ----

void MedicalView::takeShake(Vec2 at) {
    if (protinStep_ != 4 || protinGlassFlag_ != 0 || !glassFront_->boundingBox().containsPoint(at))
        return;
    sound().playEffect("Play area Button.m4a");
    protinGlassFlag_ = 1;
    sip_.arm();
}

void MedicalView::dragShake(Vec2 at) {
    if (protinStep_ != 4 || protinGlassFlag_ != 1)
        return;
    dragWithFinger(chrome(), {milk_, glassFront_, glassBack_}, at);
    straw_->setPosition(at.x, at.y + kStrawAboveGlass);
    if (!meets(*straw_, *glassTarget_))
        return;
    sip_.start();
    arrow_.park(kFar);
    for (Node* part : std::initializer_list<Node*>{milk_, glassFront_, glassBack_})
        part->setPosition(kDrinkingGlass);
    straw_->setPosition(kDrinkingGlass.x, kDrinkingGlass.y + kStrawAboveGlass);
    character_.face().runAction(
        RepeatForever::create(Animate::create({{"food_eating_char_4.png"}, kEatingFrame, 1})));
    milk_->runAction(Sequence::create(ReverseTime::create(ProgressTo::create(kDrinkTime, 100)),
                                      CallFunc::create([this] { DrinkComplete(); })));
    protinGlassFlag_ = 2;
}

void MedicalView::DrinkComplete() {
    sound().stopAllEffects();
    sip_.ended();
    putBack({glassFront_, glassBack_}, kShakeGlassHome);
    putBack({straw_}, kStrawHome);
    character_.face().stopAllActions();
    faceHappyExpression();
    protinStep_ = 0;
    spoonFlag_ = 0;
    protinGlassFlag_ = 0;
    milkFlag_ = 0;
    giveReward();
    scheduleOnce(&MedicalView::Protin_Box_Hide, kAfterDrink);
    scheduleOnce(&MedicalView::Main_Button_Enabled, kAfterDrink);
}

}  // namespace tumblekin
