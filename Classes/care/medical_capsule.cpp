/*
 * Runs one capsule treatment from the thumbnails in the panel to the emptied glass. create()
 * builds the buttons and two drags, one for the capsule and one for the water glass, and has to
 * come before the other methods, which use its pictures. start() then lays everything out,
 * choose() turns a thumbnail into the capsule that can be dragged, and the drags' arrivals lead to
 * swallow() and drinkWater(). The two drags do not wait for each other. The drink ends in a call
 * to the view, and complete() tidies up and gives the reward.
 */
#include "Classes/care/medical_capsule.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "Classes/care/care_character.h"
#include "Classes/care/care_stage.h"
#include "Classes/care/hint_arrow.h"
#include "Classes/care/medical_places.h"
#include "Classes/care/medical_view.h"
#include "Classes/care/sip_loop.h"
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
// The capsule is set down here on arrival and rises 18 points to kSwallowTo while it shrinks.
constexpr Vec2 kSwallowFrom{654, 458};
constexpr Vec2 kSwallowTo{654, 476};
constexpr float kSwallowedScale = 0.15f;
constexpr Vec2 kCapsuleAway{100000, 1000000};
constexpr Vec2 kDrinkingWater{649, 428};
constexpr float kFlightTime = 0.5f;
constexpr float kWaterFillTime = 0.1f;
constexpr float kDrinkTime = 3.0f;
constexpr float kEatingFrame = 0.2f;
constexpr const char* kOpenMouth = "food_eating_char_1.png";

// The six capsule thumbnails' places in the panel, from the top.
// clang-format off
constexpr std::array<Vec2, CapsuleTreatment::kCapsules> kCapsuleSlots = {{
    {106, 638}, {104, 541}, {105, 437}, {111, 303}, {109, 203}, {107, 91},
}};
// clang-format on

}  // namespace

void CapsuleTreatment::create() {
    const Vec2 f = designFactors();
    for (int k = 1; k <= kCapsules; ++k) {
        ImageButton& button = buttons_[static_cast<std::size_t>(k - 1)];
        // The tag rises together with k, so the buttons carry 101 to 106, which choose() turns
        // back into a capsule number. The counter is a member and is not set back, so a second
        // create() would hand out tags that choose() rejects.
        button = addMenuButton(*room_.panel,
                               {numbered("medical_capsule_%d_thumb.png", k), kFar, tagCounter_,
                                kCapsuleMenuZ, f.x, f.y},
                               [this](MenuItem* item) { room_.view->Capsule_Select_Action(item); });
        ++tagCounter_;
    }
    MedicalView& view = *room_.view;
    capsule_ = addPicture(view, "medical_capsule_1.png", kAside);
    mouth_ = addTarget(view, kCapsuleMouthTarget);

    // Let go of before the mouth, the capsule goes back to the table and the mouth closes.
    capsuleDrag_.create(view.chrome(), {.parts = {{capsule_}},
                                        .target = mouth_,
                                        .home = kCapsuleWaits,
                                        .homeTime = kPutBackTime,
                                        .onCarried =
                                            [this] {
                                                room_.character->showFace(kOpenMouth);
                                                room_.arrow->park(kFar);
                                            },
                                        .onArrived = [this] { swallow(); },
                                        .onLetGo =
                                            [this] {
                                                room_.character->face().stopAllActions();
                                                room_.character->faceNormalExpression();
                                            }});
    // The glass's back, not its front, has to reach the mouth.
    waterDrag_.create(view.chrome(), {.parts = {{room_.glassFront}, {room_.glassBack}},
                                      .hits = room_.glassBack,
                                      .target = room_.glassTarget,
                                      .home = kWaterGlassHome,
                                      .homeTime = kPutBackTime,
                                      .offered = [this] { return waterServed_; },
                                      .onTaken = [this] { room_.sip->arm(); },
                                      .onCarried = [this] { room_.arrow->park(kFar); },
                                      .onArrived = [this] { drinkWater(); }});
}

void CapsuleTreatment::placeButtons() {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].menu->setPosition(kCapsuleSlots[i]);
}

void CapsuleTreatment::start() {
    sound().playEffect("choose a pill carefully.m4a");
    MedicalView& view = *room_.view;
    // Hiding comes before laying out: a hide() run after the lines below would park the thumbnails
    // and the glass again and clear waterServed_.
    view.Protin_Box_Hide();
    view.Capsule_Hide();
    view.Main_Button_Hide();
    placeButtons();
    room_.glassFront->setPosition(kWaterGlassHome);
    room_.glassBack->setPosition(kWaterGlassHome);
    room_.glassTarget->setPosition(kMouthTarget);
    makeWater();
    waterServed_ = true;
}

// A full glass of water, filled in a tenth of a second, in the glass at its place.
void CapsuleTreatment::makeWater() {
    // The old bar is kept until now because the closing sequence of complete() runs on it. At the
    // first treatment there is none.
    if (water_ != nullptr)
        water_->removeFromParent();  // the last treatment's, drunk
    // The bar takes its place from the glass, so the glass has to be at home before this is
    // called, as start() sees to.
    water_ = addFillingBar(*room_.view, "juiceview_glass_water.png", room_.glassBack->position());
    water_->runAction(ProgressTo::create(kWaterFillTime, 100));
    // create() could give the drag only the two halves of the glass, since no bar existed then.
    // Each new bar has to be added here to travel with the glass.
    waterDrag_.setParts({{room_.glassFront}, {room_.glassBack}, {water_}});
}

void CapsuleTreatment::choose(MenuItem* item) {
    setButtonsEnabled(false);
    const Vec2 f = designFactors();
    // A capsule chosen before may still be moving or shrinking. Its actions stop first, so that
    // they cannot override the full scale set next.
    capsule_->stopAllActions();
    capsule_->setScale(f.x, f.y);
    // Brings back the thumbnail that an earlier choice moved off to the corner.
    placeButtons();
    // Tags count from 101: 103 gives capsule 3, which is button index 2 and picture
    // medical_capsule_3.png.
    const int k = item->tag() - (kFirstTag - 1);
    if (k < 1 || k > kCapsules)
        return;
    sound().playEffect("Play area Button.m4a");
    Menu& menu = *buttons_[static_cast<std::size_t>(k - 1)].menu;
    // The capsule takes over the thumbnail's place, which must be read before the menu is moved
    // away on the next line.
    capsule_->setPosition(menu.position());
    menu.setPosition(kOffCorner);
    capsule_->setTexture(numbered("medical_capsule_%d.png", k));
    capsule_->stopAllActions();
    // A finger may catch it on its way to the table.
    capsuleDrag_.flyTo(kCapsuleWaits, kFlightTime, [this] { room_.view->Capsule_Arrow_Point(); });
}

void CapsuleTreatment::pointArrowToMouth() {
    room_.arrow->swing({.from = {712, 200}, .to = kArrowAtMouth, .startRotation = std::nullopt});
}

void CapsuleTreatment::setButtonsEnabled(bool enabled) {
    // The namespace is spelled out because the member of the same name hides the free function.
    tumblekin::setButtonsEnabled(buttons_, enabled);
}

void CapsuleTreatment::hide() {
    for (ImageButton& button : buttons_)
        button.menu->setPosition(kFar);
    capsuleDrag_.reset();
    waterDrag_.reset();
    // Closes the water drag's offered check, so the glass cannot be taken again before the next
    // start().
    waterServed_ = false;
    room_.glassBack->setPosition(kFar);
    room_.glassFront->setPosition(kFar);
}

// ---- the capsule down, and the water after it ----

void CapsuleTreatment::swallow() {
    sound().playEffect("Medicine Swallow.m4a");
    const Vec2 f = designFactors();
    capsule_->setPosition(kSwallowFrom);
    // Moving and shrinking run side by side for half a second; hiding the capsule and resetting
    // the face wait for the shrinking to end.
    capsule_->runAction(Spawn::create(
        MoveTo::create(0.5f, kSwallowTo),
        Sequence::create(ScaleTo::create(0.5f, kSwallowedScale * f.x, kSwallowedScale * f.y),
                         Hide::create(),
                         CallFunc::create([this] { room_.view->faceNormalExpression(); }))));
    room_.arrow->swing({.from = {879, 270}, .to = kArrowAtMouth, .startRotation = std::nullopt});
}

void CapsuleTreatment::drinkWater() {
    room_.sip->start();
    room_.arrow->park(kFar);
    // The list's type is written out because the bar and the glass halves are pointers to
    // different classes. All three get one position, so the water stays inside the glass.
    for (Node* part : std::initializer_list<Node*>{water_, room_.glassFront, room_.glassBack})
        part->setPosition(kDrinkingWater);
    // The chewing has no end of its own; complete() stops it.
    room_.character->face().runAction(
        RepeatForever::create(Animate::create({{kOpenMouth}, kEatingFrame, 1})));
    // This sequence also times the drink: the view is told once the three seconds of kDrinkTime
    // are over.
    water_->runAction(
        Sequence::create(ReverseTime::create(ProgressTo::create(kDrinkTime, 100)),
                         CallFunc::create([this] { room_.view->CapsuleComplete(); })));
}

void CapsuleTreatment::complete() {
    sound().stopAllEffects();
    room_.sip->ended();
    // The endless mouth animation must stop before the normal face is set, or its next frame would
    // replace that face.
    room_.character->face().stopAllActions();
    room_.view->faceNormalExpression();
    // A capsule swallowed while the water went down is still shrinking: parked, it must be
    // whole and visible for the next treatment.
    const Vec2 f = designFactors();
    // Stopping comes before the resets below, since a Hide still waiting in the swallowing
    // sequence would make the capsule vanish again.
    capsule_->stopAllActions();
    capsule_->setPosition(kCapsuleAway);
    capsule_->setScale(f.x, f.y);
    capsule_->setVisible(true);
    capsuleDrag_.reset();
    putBack({room_.glassFront, room_.glassBack}, kWaterGlassHome);
    MedicalView& view = *room_.view;
    // The water returns beside the glass, then after 0.3 s the capsules are hidden and the main
    // buttons come back. The callbacks run after this method has returned; view refers to the
    // scene object itself, not to a local copy.
    water_->runAction(
        Sequence::create(MoveTo::create(kPutBackTime, kWaterGlassHome), DelayTime::create(0.3f),
                         CallFunc::create([&view] { view.Capsule_Hide(); }),
                         CallFunc::create([&view] { view.Main_Button_Show(); }),
                         CallFunc::create([&view] { view.Capsule_Button_Enabled(); })));
    // The reward does not wait for the sequence above, which has only just begun.
    view.giveReward();
}

// ---- the finger ----

void CapsuleTreatment::touchDown(const Finger& finger) {
    if (!capsuleDrag_.take(finger))
        waterDrag_.take(finger);
}

void CapsuleTreatment::touchMove(const Finger& finger) {
    // Both drags hear of each move and each release; which of them responds is left to the
    // Draggable.
    capsuleDrag_.carry(finger);
    waterDrag_.carry(finger);
}

void CapsuleTreatment::touchUp(const Finger& finger) {
    capsuleDrag_.release(finger);
    waterDrag_.release(finger);
}

void CapsuleTreatment::describe(PlayerState& out) const {
    // Entries are appended, so whatever the caller has already put in the list stays.
    out.emplace_back("capsule", capsuleDrag_.shown());
    out.emplace_back("water_glass", waterDrag_.shown());
}

}  // namespace tumblekin
