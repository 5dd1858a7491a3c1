/*
 * Runs a timed sequence in which step_ decides what the finger may use: touches go to the
 * Draggables, and their arrival callbacks play the animations and move the sequence on. The
 * pouring and the drinking end by time instead; their last action calls MedicalView, which calls
 * back into milkPoured() or drunk(). The glass halves and the drop target are held in room_, and
 * the one target serves the spoon, the bottle and finally the straw by being moved. create() must
 * come before start(), because the sprites are null until then, and start() makes a used set ready
 * again.
 */
#include "Classes/care/medical_protein.h"

#include <cstdint>
#include <initializer_list>
#include <string>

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

constexpr int kGlassFrontZ = 10;
constexpr int kOverGlassZ = 100;  // the pouring stream, over the glass
// One above the stream, so the milk falls behind the front of the glass while the back stays
// behind both.
constexpr int kFrontWhilePouringZ = 101;

// Where the protein button sets the table.
constexpr Vec2 kBoxAt{516, 168};
constexpr Vec2 kPowderAt{514, 243};
constexpr Vec2 kBoxCapAt{514, 239};
constexpr Vec2 kBottleShadowAt{837, 140};
constexpr Vec2 kGlassTargetOverGlass{741, 270};

constexpr Vec2 kBoxCapOff{534, 51};
// The spoon's tip, from the finger: the bowl first, and once loaded the far end of the bowl.
constexpr Vec2 kEmptyTipFromFinger{-110, -71};
// With the finger at (821, 341) the loaded tip is at (741, 270), the centre of
// kGlassTargetOverGlass.
constexpr Vec2 kLoadedTipFromFinger{-80, -71};
constexpr float kPowderDropX = 682;
constexpr Vec2 kPowderInGlass{682, 170};
constexpr float kPowderInGlassScale = 0.8f;
constexpr Vec2 kSpoonDropped{798, 340};
constexpr Vec2 kBottlePouring{765, 330};
constexpr float kBottleTilt = -50;
constexpr Vec2 kStreamAt{689, 293};
constexpr int kPourFrames = 14;
// 14 pictures at 0.2 s make a pour of 2.8 s. That is shorter than kFillTime, so the fill has
// reached only about 93% when the stream ends, and milkPoured() sets the rest.
constexpr float kPourFrame = 0.2f;
constexpr Color3B kMilkTint{234, 209, 73};
constexpr float kFillTime = 3.0f;
constexpr float kDrinkTime = 3.0f;
constexpr Vec2 kDrinkingGlass{649, 377};
// Matches the table, where the straw stands at y 221 and the glass at 191. The straw therefore
// meets the mouth target at (655, 477) when the glass is at (655, 447).
constexpr float kStrawAboveGlass = 30;
constexpr float kEatingFrame = 0.2f;
constexpr float kAfterDrink = 1.0f;

const char* const kPlainSpoon = "medical_protin_box_spoon.png";
const char* const kLoadedSpoon = "medical_protin_box_spoon_with_P.png";

}  // namespace

void ProteinShake::create() {
    MedicalView& view = *room_.view;
    box_ = addPicture(view, "medical_protin_box.png", kAside);
    powder_ = addPicture(view, "medical_protin_box_powder.png", kAside);
    boxCap_ = addPicture(view, "medical_protin_box_cap.png", kAside);
    spoon_ = addPicture(view, kPlainSpoon, kAside);
    // Puts the sprite's position near one corner of the picture, so the finger holds the handle
    // and the bowl hangs away from it, where the tip offsets place the hit area.
    spoon_->setAnchorPoint({0.8f, 0.9f});
    spoonTip_ = addTarget(view, kAside);
    spoonfulPowder_ = addPicture(view, "medical_protin_spoon_p.png", kAside);
    room_.glassBack = addPicture(view, "juiceview_glass_up.png", kAside);
    room_.glassFront = addPicture(view, "juiceview_glass_down.png", kAside, kGlassFrontZ);
    straw_ = addPicture(view, "playarea_straw.png", kFar);
    bottleShadow_ = addPicture(view, "juiceview_milk_bottle_shadow.png", kAside);
    bottle_ = addPicture(view, "juiceview_milk_bottle.png", kAside);
    room_.glassTarget = addTarget(view, kAside);
    milkStream_ = addPicture(view, "juiceview_milk_animation_4.png", kAside);
    // Comes last because the Draggables are given the sprite pointers as they are now; made
    // earlier, they would hold nulls.
    DraggablesCreate();
}

// Sets up the four drags once. The offered callbacks read step_ when they are called, so moving
// step_ on is enough to open the next piece, with no need to build the drags again.
void ProteinShake::DraggablesCreate() {
    ActivityChrome& chrome = room_.view->chrome();
    emptySpoon_.create(chrome, {.parts = {{spoon_}, {spoonTip_, kEmptyTipFromFinger}},
                                .hits = spoonTip_,
                                .target = powder_,
                                .home = kSpoonHome,
                                .homeTime = kPutBackTime,
                                .offered = [this] { return step_ == 2; },
                                .onTaken = [] { sound().playEffect("Play area Button.m4a"); },
                                .onCarried = [this] { spoon_->setZOrder(kGlassFrontZ); },
                                .onArrived = [this] { spoonInPowder(); },
                                .onHome = [this] { room_.view->Object_Put_Down_Sound(); }});
    // The same sprite and tip as the empty spoon, but with another offset and target. It has no
    // offered check, so its own state is what keeps it out of play.
    loadedSpoon_.create(chrome, {.parts = {{spoon_}, {spoonTip_, kLoadedTipFromFinger}},
                                 .hits = spoonTip_,
                                 .target = room_.glassTarget,
                                 .takenByAnyMove = true,
                                 .onArrived = [this] { spoonOverGlass(); }});
    // Any move can take this drag, so it has to be finished until there is powder on the spoon;
    // otherwise moving a finger would carry the spoon off the table.
    loadedSpoon_.finish();
    bottleDrag_.create(chrome,
                       onItsShadow({.parts = {{bottle_}},
                                    .target = room_.glassTarget,
                                    .home = kBottleHome,
                                    .homeTime = kPutBackTime,
                                    .offered = [this] { return step_ == 3; },
                                    .onTaken = [] { sound().playEffect("Mixer Cap.m4a"); },
                                    .onArrived = [this] { bottleOverGlass(); },
                                    .onHome = [this] { room_.view->Object_Put_Down_Sound(); }},
                                   *bottle_, *bottleShadow_));
    // The straw, not the glass, has to reach the mouth. The milk joins the glass once poured.
    glassDrag_.create(
        chrome, {.parts = {{room_.glassFront}, {room_.glassBack}, {straw_, {0, kStrawAboveGlass}}},
                 .hits = straw_,
                 .target = room_.glassTarget,
                 .home = kShakeGlassHome,
                 .homeTime = kPutBackTime,
                 .offered = [this] { return step_ == 4; },
                 .onTaken =
                     [this] {
                         sound().playEffect("Play area Button.m4a");
                         room_.sip->arm();
                     },
                 .onArrived = [this] { strawAtMouth(); }});
}

void ProteinShake::start() {
    MedicalView& view = *room_.view;
    // Must come before the positions below, since it sends these same pieces far away and would
    // clear the table just set.
    view.Protin_Box_Hide();
    view.Capsule_Hide();
    view.Main_Button_Disabled();
    sound().playEffect("Its time to have protein shake.m4a");
    box_->setPosition(kBoxAt);
    spoon_->setPosition(kSpoonHome);
    powder_->setPosition(kPowderAt);
    boxCap_->setPosition(kBoxCapAt);
    room_.glassBack->setPosition(kShakeGlassHome);
    straw_->setPosition(kStrawHome);
    room_.glassFront->setPosition(kShakeGlassHome);
    bottleShadow_->setPosition(kBottleShadowAt);
    bottle_->setPosition(kBottleHome);
    // The last shake left the target away from the glass; the spoon and the bottle need it here.
    room_.glassTarget->setPosition(kGlassTargetOverGlass);
    milkStream_->setPosition(kFar);
    // The last drink may have parked the arrow in a swing's hidden moment: this bob shows it.
    room_.arrow->bob({.at = {588, 281}, .showsEachTime = true});
    for (Draggable* piece : {&emptySpoon_, &bottleDrag_, &glassDrag_})
        piece->reset();
    loadedSpoon_.finish();
    step_ = 1;
}

void ProteinShake::hide() {
    // The spoonful and the milk stay where they are.
    for (Sprite* piece : {box_, boxCap_, powder_, spoon_, room_.glassBack, room_.glassFront, straw_,
                          bottle_, bottleShadow_, room_.glassTarget, milkStream_})
        piece->setPosition(kFar);
}

void ProteinShake::putDownSound() {
    sound().playEffect("Play area Button.m4a");
}

// ---- step 1: the lid ----

void ProteinShake::liftLid() {
    sound().playEffect("Mixer Cap.m4a");
    boxCap_->runAction(MoveTo::create(0.5f, kBoxCapOff));
    // Moves on at once, while the lid is still sliding for half a second, so the spoon can already
    // be taken.
    step_ = 2;
    // From the spoon to the box.
    room_.arrow->swing({.from = {760, 173},
                        .to = {517, 340},
                        .startRotation = -40,
                        .turns = true,
                        .endRotation = -40});
}

// ---- step 2: the spoon ----

void ProteinShake::spoonInPowder() {
    sound().playEffect("Protein Powder.m4a");
    // The swing turned the arrow to -40 degrees; the bob needs it upright.
    room_.arrow->sprite().setRotation(0);
    room_.arrow->bob({.at = {743, 300}, .showsEachTime = true});
    spoon_->setTexture(kLoadedSpoon);
    // The finger that loaded it carries it on from this very move.
    loadedSpoon_.reset();
}

void ProteinShake::spoonOverGlass() {
    sound().playEffect("Protein Powder Drop.m4a");
    // From the bottle to the glass.
    room_.arrow->swing({.from = {926, 327},
                        .to = {682, 300},
                        .startRotation = -40,
                        .turns = true,
                        .endRotation = -40});
    const Vec2 f = designFactors();
    // Starts at the tip's height but at the glass's x, so the powder falls straight down. A tip at
    // (741, 270) gives a start of (682, 270) and a fall of 100 points.
    spoonfulPowder_->setPosition(kPowderDropX, spoonTip_->position().y);
    spoonfulPowder_->runAction(
        Spawn::create(MoveTo::create(0.3f, kPowderInGlass),
                      ScaleTo::create(0.3f, kPowderInGlassScale * f.x, kPowderInGlassScale * f.y)));
    spoon_->setPosition(kSpoonDropped);
    spoon_->setTexture(kPlainSpoon);
    // The wait equals the powder's fall, so the spoon goes home only after the powder has landed.
    spoon_->runAction(Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.3f, kSpoonHome)));
    step_ = 3;
}

// ---- step 3: the milk ----

void ProteinShake::bottleOverGlass() {
    room_.arrow->park(kOffCorner);
    room_.arrow->sprite().setRotation(0);
    bottle_->setRotation(kBottleTilt);
    bottle_->setPosition(kBottlePouring);
    bottleShadow_->setVisible(false);
    // step_ stays 3 during the pour, so the glass can't be taken until milkPoured() makes it 4.
    room_.view->Milk_Pour_Animation();
}

void ProteinShake::pourMilk() {
    sound().playEffect("Milk Pouring.m4a");
    milkStream_->setZOrder(kOverGlassZ);
    room_.glassFront->setZOrder(kFrontWhilePouringZ);
    milkStream_->setPosition(kStreamAt);
    spoonfulPowder_->setPosition(kFar);
    // The stream stays on its last picture.
    milkStream_->runAction(Sequence::create(
        Animate::create(
            {numberedSeries("juiceview_milk_animation_%d.png", kPourFrames), kPourFrame, 1}),
        CallFunc::create([this] { room_.view->Milk_Pour_Complete(); })));
    makeMilk();
}

// The milk rises in the glass while it pours.
void ProteinShake::makeMilk() {
    if (milk_ != nullptr)
        milk_->removeFromParent();  // the last shake's, drunk
    milk_ = addFillingBar(*room_.view, "juiceview_glass_juice_greyscale.png",
                          room_.glassBack->position());
    milk_->setColor(kMilkTint);
    milk_->runAction(ProgressTo::create(kFillTime, 100));
    // The glass drag was created before there was any milk, and each shake makes a new bar.
    // Without this the glass would leave its milk behind when carried.
    glassDrag_.setParts(
        {{room_.glassFront}, {room_.glassBack}, {milk_}, {straw_, {0, kStrawAboveGlass}}});
}

void ProteinShake::milkPoured() {
    // The glass is full when the pouring ends, even though the fill was given a little longer.
    milk_->stopAllActions();
    // Set after the actions are stopped, or the unfinished fill would write its own lower value
    // over it.
    milk_->setPercentage(100);
    room_.glassFront->setZOrder(kGlassFrontZ);
    bottle_->runAction(Spawn::create(RotateTo::create(0.5f, 0), MoveTo::create(0.5f, kBottleHome)));
    // Waits out the bottle's half-second trip, so the shadow doesn't show before the bottle stands
    // on it again.
    bottleShadow_->runAction(Sequence::create(DelayTime::create(0.5f), Show::create()));
    // From the glass to the mouth.
    room_.arrow->swing({.from = {739, 224}, .to = {694, 490}, .startRotation = std::nullopt});
    // From here the target stands for the mouth, and step 4 lets the glass be taken to it.
    room_.glassTarget->setPosition(kMouthTarget);
    step_ = 4;
}

// ---- step 4: the drink ----

void ProteinShake::strawAtMouth() {
    room_.sip->start();
    room_.arrow->park(kFar);
    for (Node* part : std::initializer_list<Node*>{milk_, room_.glassFront, room_.glassBack})
        part->setPosition(kDrinkingGlass);
    straw_->setPosition(kDrinkingGlass.x, kDrinkingGlass.y + kStrawAboveGlass);
    // Repeats a single picture to hold the drinking face; it runs until drunk() stops it.
    room_.character->face().runAction(
        RepeatForever::create(Animate::create({{"food_eating_char_4.png"}, kEatingFrame, 1})));
    // The fill played backwards: the milk sinks for 3 seconds, and then DrinkComplete() leads to
    // drunk().
    milk_->runAction(Sequence::create(ReverseTime::create(ProgressTo::create(kDrinkTime, 100)),
                                      CallFunc::create([this] { room_.view->DrinkComplete(); })));
}

void ProteinShake::drunk() {
    sound().stopAllEffects();
    room_.sip->ended();
    putBack({room_.glassFront, room_.glassBack}, kShakeGlassHome);
    putBack({straw_}, kStrawHome);
    // Before the happy face, because the endless drinking animation would otherwise put its own
    // picture back.
    room_.character->face().stopAllActions();
    room_.view->faceHappyExpression();
    step_ = 0;
    for (Draggable* piece : {&emptySpoon_, &bottleDrag_, &glassDrag_})
        piece->reset();
    loadedSpoon_.finish();
    MedicalView& view = *room_.view;
    view.giveReward();
    // One second leaves time for the glass's half-second trip home before it vanishes. The scene's
    // treatment stays set until Main_Button_Enabled() clears it, so no new shake can start in
    // between and have its table hidden by this call.
    view.scheduleOnce(&MedicalView::Protin_Box_Hide, kAfterDrink);
    view.scheduleOnce(&MedicalView::Main_Button_Enabled, kAfterDrink);
}

// ---- the finger ----

void ProteinShake::touchDown(const Finger& finger) {
    // Tested by step here because the lid is tapped, not dragged, and has no Draggable to check
    // for it.
    if (step_ == 1 && boxCap_->boundingBox().containsPoint(finger.at))
        liftLid();
    emptySpoon_.take(finger);
    bottleDrag_.take(finger);
    glassDrag_.take(finger);
}

void ProteinShake::touchMove(const Finger& finger) {
    emptySpoon_.carry(finger);
    // After the empty spoon's carry, so the move that scoops the powder also reaches the loaded
    // spoon, which that carry has just reset.
    loadedSpoon_.carry(finger);
    bottleDrag_.carry(finger);
    glassDrag_.carry(finger);
}

void ProteinShake::touchUp(const Finger& finger) {
    for (Draggable* piece : {&emptySpoon_, &loadedSpoon_, &bottleDrag_, &glassDrag_})
        piece->release(finger);
}

void ProteinShake::describe(PlayerState& out) const {
    std::int64_t spoon = 0;
    if (emptySpoon_.isHeld())
        spoon = 1;
    else if (loadedSpoon_.state() != Draggable::State::Done)
        spoon = 2;
    else if (emptySpoon_.state() == Draggable::State::Done)
        spoon = 3;
    out.emplace_back("protein_step", std::int64_t{step_});
    out.emplace_back("spoon", spoon);
    out.emplace_back("milk", bottleDrag_.shown());
    out.emplace_back("shake_glass", glassDrag_.shown());
}

}  // namespace tumblekin
