/*
 * Runs the juice scene as a chain of eight steps kept in step_: cap off, fruit, milk, cap on,
 * mixing, cap off again, pouring, drinking. A touch counts only if the current step asks for it;
 * each drag checks this through its offered condition. What the touch sets going, often an
 * animation with a callback at its end, moves step_ on and starts the next hint. The fruit chosen
 * in step 2 sets the colour of everything poured later and the texture of the closing fruit rain.
 * The drink gives health and then leads back to the activity chooser.
 */
#include "Classes/care/juice_view.h"

#include <cstdint>

#include "Classes/care/care_stage.h"
#include "Classes/care/health_reward.h"
#include "Classes/care/particle_burst.h"
#include "Classes/widgets/bounce.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "Classes/widgets/scene_holding.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

namespace {

constexpr Vec2 kMouth{654, 471};  // the character's own mouth plays no part here
constexpr Vec2 kArrowStart{579, 390};
constexpr int kArrowZ = 500;
constexpr int kFruitRainZ = 500;
constexpr Vec2 kParked{10000, 100000};
constexpr Vec2 kFruitAside{10000, 10000};
constexpr Vec2 kArrowAway{10000, 10000};
constexpr Vec2 kFar{100000, 100000};

// The blender.
constexpr Vec2 kCapOnBlender{500, 349};
constexpr Vec2 kCapOff{624, 150};
constexpr Vec2 kCapAside{624, 50};  // off again, and where a cap let go too early goes
constexpr Vec2 kBowl{428, 248};
constexpr Vec2 kBowlMouth{500, 398};  // where the fruit falls in
constexpr Vec2 kBowlPouring{525, 332};
constexpr float kBowlPourRotation = 50;
constexpr Vec2 kMilkStream{512, 356};
constexpr Vec2 kMilkLevel{488, 247};
constexpr Vec2 kJuiceStream{683, 207};

// The glass and the bottle.
constexpr Vec2 kGlass{685, 153};
constexpr Vec2 kStraw{685, 183};
constexpr Vec2 kGlassAtMouth{649, 375};
constexpr Vec2 kStrawAtMouth{649, 405};
constexpr Vec2 kMouthTarget{653, 476};
constexpr float kStrawAbove = 30;  // the straw stands this far above the finger
constexpr Vec2 kBottle{870, 199};
constexpr Vec2 kBottlePouring{593, 400};
constexpr float kBottlePourRotation = -50;

// Above the bowl and the glass front at 10 and the lifted cap at 11, so a thing being carried
// passes in front of them.
constexpr int kHeldZ = 100;
constexpr int kCapOffZ = 11;
constexpr float kPutBackTime = 0.5f;
constexpr float kFrameTime = 0.2f;
constexpr float kPourTime = 3.0f;
constexpr float kLeaveAfterDrink = 6.0f;

// The juice goes from full to empty.
std::unique_ptr<ActionInterval> drain() {
    // Plays the 3 s climb to 100 backwards. It empties the bowl while pouring and the glass while
    // drinking.
    return ReverseTime::create(ProgressTo::create(kPourTime, 100));
}

}  // namespace

JuiceView::JuiceView() : ActivityLayer(ActivityKind::JuiceView) {}

std::unique_ptr<Scene> JuiceView::scene() {
    return sceneHolding<JuiceView>();
}

std::unique_ptr<JuiceView> JuiceView::create() {
    return createNode<JuiceView>();
}

bool JuiceView::init() {
    if (!Layer::init())
        return false;
    chrome().begin();
    step_ = 1;
    // Comes before JuiceCreate, which hangs the pages on scenery_.panel.
    scenery_ =
        CareSceneryCreate(*this, character_, kMouth, "Its time to have healthy juice.m4a", true);
    JuiceCreate();
    FruitsCreate();
    BlenderCreate();
    GlassCreate();
    MilkCreate();
    EffectsCreate();
    // Has to follow the builders above: the drags keep pointers to the pictures and targets those
    // have made.
    DraggablesCreate();
    arrow_.create(*this, kArrowStart, kArrowZ);
    chrome().GaugeBarsCreate();
    // Needs the arrow made just before, because the hint acts on its sprite.
    Step1Action();
    chrome().SettingButtonCreate();
    schedule(&JuiceView::Health_Progress_Check);
    chrome().MenuButtonCreate();
    return true;
}

void JuiceView::JuiceCreate() {
    pages_.create(*scenery_.panel, kJuiceShelf,
                  [this](MenuItem* item) { Juice_Select_Action(item); });
}

void JuiceView::FruitsCreate() {
    // Twelve kinds of five pieces make 60 sprites, all waiting outside the window; a choice moves
    // only the five of its kind.
    for (int kind = 1; kind <= kThumbnails; ++kind) {
        // The loop variable is a reference to the pointer, so the new sprite is stored in fruits_
        // and not in a copy.
        for (Sprite*& piece : fruits_[kind - 1])
            piece = addPicture(*this, numbered("juiceview_fruit_%d.png", kind), kFruitAside, 1);
    }
}

void JuiceView::BlenderCreate() {
    blenderShadow_ = addPicture(*this, "juiceview_mixture_shadow.png", {459, 121});
    base_ = addPicture(*this, "juiceview_mixture_down_part.png", {500, 125});
    cap_ = addPicture(*this, "juiceview_mixture_cap.png", kCapOnBlender);
    // The cap's target lies exactly where the cap sits, so in step 4 it has to come back to its
    // own seat.
    capTarget_ = addTarget(*this, kCapOnBlender);
    bowl_ = addPicture(*this, "juiceview_mixture_bowl.png", kBowl, 10);
    // The bowl turns about a point near its left edge when it pours. The mixture and the bar of
    // juice in the bowl use the same anchor, so equal positions and rotations keep them lined up
    // with it.
    bowl_->setAnchorPoint({0.1f, 0.5f});
    startButton_ = addPicture(*this, "juiceview_mixture_button.png", {500, 109});
    const Vec2 f = designFactors();
    // One scale for both directions, the mean of the two factors, keeps the button's proportions:
    // factors 1.0 and 0.8 give 0.9 each way.
    startButton_->setScale(0.5f * (f.x + f.y));
}

void JuiceView::GlassCreate() {
    glassBack_ = addPicture(*this, "juiceview_glass_up.png", kGlass);
    straw_ = addPicture(*this, "playarea_straw.png", kStraw);
    // At z-order 10 the front covers the straw and the back of the glass, so the straw seems to
    // stand inside.
    glassFront_ = addPicture(*this, "juiceview_glass_down.png", kGlass, 10);
}

void JuiceView::MilkCreate() {
    bottleShadow_ = addPicture(*this, "juiceview_milk_bottle_shadow.png", {845, 160});
    bottle_ = addPicture(*this, "juiceview_milk_bottle.png", kBottle);
    milkTarget_ = addTarget(*this, {569, 339});
}

void JuiceView::EffectsCreate() {
    milkStream_ = addPicture(*this, "juiceview_milk_animation_1.png", kParked);
    mixture_ = addPicture(*this, "juiceview_mixture_animation_1.png", kParked);
    mixture_->setAnchorPoint({0.1f, 0.5f});
    glassTarget_ = addTarget(*this, {621, 208});
    juiceStream_ = addPicture(*this, "juice_pour_animation_1.png", kParked);
}

void JuiceView::DraggablesCreate() {
    // Let go of too early, each goes back where it came from; the cap to the table beside the
    // blender, where it was put down in step 1.
    bottleDrag_.create(chrome(), onItsShadow({.parts = {{bottle_}},
                                              .target = milkTarget_,
                                              .home = kBottle,
                                              .homeTime = kPutBackTime,
                                              .offered = [this] { return step_ == 3; },
                                              .onTaken = [this] { arrow_.park(kArrowAway); },
                                              .onArrived = [this] { bottleOverBowl(); }},
                                             *bottle_, *bottleShadow_));
    // While carried the cap is raised above the bowl; let go of, it drops back to 0, behind it.
    capDrag_.create(chrome(), {.parts = {{cap_}},
                               .target = capTarget_,
                               .home = kCapAside,
                               .homeTime = kPutBackTime,
                               .offered = [this] { return step_ == 4; },
                               .onCarried = [this] { cap_->setZOrder(kHeldZ); },
                               .onArrived = [this] { capOnBlender(); },
                               .onLetGo = [this] { cap_->setZOrder(0); }});
    // The bowl and its mixture are two parts of one drag with a common home, so the contents
    // travel with the bowl.
    bowlDrag_.create(chrome(), {.parts = {{bowl_}, {mixture_}},
                                .target = glassTarget_,
                                .home = kBowl,
                                .homeTime = kPutBackTime,
                                .offered = [this] { return step_ == 7; },
                                .onCarried =
                                    [this] {
                                        bowl_->setZOrder(kHeldZ);
                                        mixture_->setZOrder(kHeldZ);
                                    },
                                .onArrived = [this] { bowlOverGlass(); },
                                .onLetGo =
                                    [this] {
                                        bowl_->setZOrder(0);
                                        mixture_->setZOrder(0);
                                    }});
    // The straw, not the glass, has to reach the mouth. The juice joins the glass once poured.
    glassDrag_.create(chrome(), {.parts = {{glassFront_}, {glassBack_}, {straw_, {0, kStrawAbove}}},
                                 .hits = straw_,
                                 .target = glassTarget_,
                                 .home = kGlass,
                                 .homeTime = kPutBackTime,
                                 .offered = [this] { return step_ == 8; },
                                 .onTaken = [this] { sip_.arm(); },
                                 .onArrived = [this] { strawAtMouth(); }});
}

void JuiceView::NextPrevAction() {
    pages_.NextPrevAction();
}

void JuiceView::Main_Menu_Disabled() {
    pages_.setEnabled(false);
}

void JuiceView::faceHappyExpression() {
    character_.faceHappyExpression();
}

// ---- the hints, step by step ----

void JuiceView::Step1Action() {
    // The arrow was made at this very point, so the bob need not place it first.
    arrow_.bob({.at = kArrowStart, .placeFirst = false, .showsEachTime = true, .eased = true});
}

void JuiceView::Step2Action() {
    const Vec2 panel{228, 690};
    // The arrow jumps to the panel here, because the bob below is told not to place it.
    arrow_.sprite().setPosition(panel);
    arrow_.bob({.at = panel, .placeFirst = false, .showsEachTime = true, .eased = true});
}

void JuiceView::startStep3Hint() {
    // Points from the bottle to the bowl. No leading show is needed: the bob of step 2 left the
    // arrow visible, and each swing ends with a show of its own.
    arrow_.swing({.from = {930, 345},
                  .to = {510, 400},
                  .startRotation = 0,
                  .turns = true,
                  .height = 100,
                  .endRotation = 0,
                  .leadingShow = false});
}

void JuiceView::Step4Action() {
    arrow_.swing({.from = {676, 95},
                  .to = {507, 387},
                  .startRotation = 0,
                  .turns = true,
                  .height = 100,
                  .endRotation = 0});
}

void JuiceView::Step5Action() {
    // The swing of step 4 may have been stopped in the middle of its turn, and neither parking nor
    // bobbing straightens the arrow.
    arrow_.sprite().setRotation(0);
    arrow_.bob({.at = {545, 142}, .placeFirst = false, .showsEachTime = true, .eased = true});
}

void JuiceView::Step6Action() {
    arrow_.sprite().setRotation(0);
    arrow_.bob({.at = {562, 389}, .placeFirst = false, .showsEachTime = true, .eased = true});
}

void JuiceView::Step7Action() {
    // The arrow starts at -100 degrees, turns to -50 on the way and is set back to -100 while
    // hidden. The hop is twice as high as in the other swings.
    arrow_.swing({.from = {360, 292},
                  .to = {686, 260},
                  .startRotation = -100,
                  .turns = true,
                  .height = 200,
                  .endRotation = -100});
}

void JuiceView::startStep8Hint() {
    // The start rotation of 0 takes away the tilt that the hint of step 7 left.
    arrow_.swing({.from = {739, 224},
                  .to = {694, 490},
                  .startRotation = 0,
                  .turns = false,
                  .height = 100,
                  .endRotation = 0});
}

// ---- step 2: the fruit ----

void JuiceView::Juice_Select_Action(MenuItem* item) {
    // Tag 1003 gives kind 3, the kiwi, at index 2 of kJuices.
    const int kind = item->tag() - 1000;
    if (kind >= 1 && kind <= kThumbnails && step_ == 2) {
        sound().playEffect(kJuices[kind - 1].fruitSound);
        juiceKind_ = kind;
        dropFruit(kind);
        startStep3Hint();
        // Closes the choice at once, so a second tap cannot change the fruit. The bottle may
        // already be taken while the pieces are still falling.
        step_ = 3;
    }
    // Every tap plops, even one that changes nothing.
    scheduleOnce(&JuiceView::Fruit_Falling_Bowl_Sound, 1.0f);
}

// The five pieces leave the thumbnail one after another, hop into the bowl's mouth and settle.
void JuiceView::dropFruit(int kind) {
    const Vec2 thumbnail = pages_.thumbnail(kind).menu->position();
    const bool longFruit = isLongFruit(kind);
    // The height of a jump is given in scaled units, so 20 design points become 10 at a factor of
    // 0.5.
    const float hop = 20 * designFactors().x;
    for (int i = 0; i < kPiecesPerFruit; ++i) {
        Sprite& piece = *fruits_[kind - 1][i];
        const FruitPiece& row = kFruitPieces[i];
        const PieceLanding& landing = longFruit ? row.longFruit : row.usual;
        piece.setPosition(thumbnail);
        // Each piece stays hidden for its own delay; otherwise all five would lie on the thumbnail
        // until they leave.
        piece.setVisible(false);
        piece.setRotation(landing.rotation);
        piece.setFlipX(longFruit && row.mirroredWhenLong);
        piece.stopAllActions();
        // MoveTo carries the piece to the bowl's mouth while JumpBy over no distance adds the hop.
        // The third piece of a kiwi waits 0.3 s, flies 0.5 s and needs 0.5 s more to reach (516,
        // 231), so it lies still after 1.3 s.
        piece.runAction(
            Sequence::create(DelayTime::create(row.delay),
                             Spawn::create(Show::create(), MoveTo::create(0.5f, kBowlMouth),
                                           JumpBy::create(0.5f, {0, 0}, hop, 1)),
                             MoveTo::create(row.landingTime, landing.at)));
    }
}

void JuiceView::Fruit_Falling_Bowl_Sound() {
    sound().playEffect("Fruit falling in Blender Bowl.m4a");
}

// ---- steps 1 and 6: the cap comes off ----

void JuiceView::takeCapOff() {
    sound().playEffect("Mixer Cap.m4a");
    // One above the bowl's z-order, so the cap passes in front of it on its way to the table.
    cap_->setZOrder(kCapOffZ);
    cap_->runAction(MoveTo::create(0.5f, kCapOff));
    // The step changes as the cap sets off, not when it lands, so a fruit can be chosen during the
    // half second of the move.
    step_ = 2;
    Step2Action();
}

void JuiceView::openCapAgain() {
    cap_->setZOrder(kCapOffZ);
    cap_->runAction(MoveTo::create(0.5f, kCapAside));
    // Set straight away, so that the bowl's drag, asked later in the same touch, already finds
    // step 7.
    step_ = 7;
    arrow_.sprite().setRotation(0);
    arrow_.park(kParked);
    Step7Action();
}

// ---- step 3: the milk ----

void JuiceView::bottleOverBowl() {
    // Tilts the bottle and fixes it at the pouring place, wherever within reach of the target the
    // finger brought it.
    bottle_->setRotation(kBottlePourRotation);
    bottle_->setPosition(kBottlePouring);
    Milk_Pour_Animation();
}

void JuiceView::Milk_Pour_Animation() {
    sound().playEffect("Milk Pouring.m4a");
    milkStream_->setZOrder(kHeldZ);
    milkStream_->setPosition(kMilkStream);
    // Fourteen frames of 0.2 s last 2.8 s, and their end moves the scene on to step 4. The milk
    // level climbs for 3 s and finishes by itself shortly after.
    milkStream_->runAction(Sequence::create(
        Animate::create({numberedSeries("juiceview_milk_animation_%d.png", 14), kFrameTime, 1}),
        CallFunc::create([this] { Milk_Pour_Complete(); })));
    // The bar exists only from here on, which is why startMixer checks the pointer. At z-order 1
    // it stays behind the bowl's front picture at 10.
    milkLevel_ = addFillingBar(*this, "juiceview_milk.png", kMilkLevel, 1);
    milkLevel_->runAction(ProgressTo::create(kPourTime, 100));
}

void JuiceView::Milk_Pour_Complete() {
    bottle_->runAction(Spawn::create(RotateTo::create(0.5f, 0), MoveTo::create(0.5f, kBottle)));
    bottle_->setZOrder(0);
    // The shadow waits the 0.5 s the bottle needs to get back, then appears beneath it, and the
    // hint for the cap starts with it.
    bottleShadow_->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(),
                                              CallFunc::create([this] { Step4Action(); })));
    // The cap may be picked up from now on, half a second before its hint shows.
    step_ = 4;
}

// ---- step 4: the cap goes back ----

void JuiceView::capOnBlender() {
    sound().playEffect("Mixer Cap.m4a");
    arrow_.park(kArrowAway);
    // Behind the bowl again, as it was when the scene opened; the short move then pulls it from
    // the finger's last place into its seat.
    cap_->setZOrder(0);
    cap_->runAction(MoveTo::create(0.2f, kCapOnBlender));
    step_ = 5;
    Step5Action();
}

// ---- step 5: mixing ----

void JuiceView::startMixer() {
    sound().playEffect("Play area Button.m4a");
    startButton_->runAction(bounceTo(0.2f, 1.2f));
    // The pieces of every kind are sent away, so there is no need to know which fruit was chosen.
    // Together with the milk they give way to the single mixture picture.
    for (auto& kind : fruits_) {
        for (Sprite* piece : kind)
            piece->setPosition(kFar);
    }
    if (milkLevel_ != nullptr)
        milkLevel_->setPosition(kFar);
    mixture_->setPosition(kBowl);
    // step_ stays 5 until the mixing ends, so it cannot hold off a second press by itself; this
    // flag does, and the mixer starts only once.
    mixerFlag_ = 1;
    Juice_Mixture_Animation();
}

void JuiceView::Juice_Mixture_Animation() {
    sound().playEffect("Mixer_Working.m4a");
    arrow_.park(kArrowAway);
    mixture_->setColor(juice().colour);
    // Three frames of 0.2 s, played five times, make 3 s of mixing before step 6 opens.
    mixture_->runAction(Sequence::create(
        Animate::create({numberedSeries("juiceview_mixture_animation_%d.png", 3), kFrameTime, 5}),
        CallFunc::create([this] { Juice_Mixture_Complete(); })));
}

void JuiceView::Juice_Mixture_Complete() {
    mixture_->stopAllActions();
    mixture_->setTexture("juiceview_mixture_juice.png");  // keeps the juice's tint
    step_ = 6;
    Step6Action();
}

// ---- step 7: pouring ----

void JuiceView::bowlOverGlass() {
    // With the same anchor, position and rotation the mixture stays exactly in the tilted bowl.
    for (Sprite* part : {bowl_, mixture_}) {
        part->setRotation(kBowlPourRotation);
        part->setPosition(kBowlPouring);
    }
    arrow_.park(kArrowAway);
    Glass_Pour_Animation();
}

void JuiceView::Glass_Pour_Animation() {
    sound().playEffect("Juice Pouring.m4a");
    const Color3B colour = juice().colour;
    juiceStream_->setPosition(kJuiceStream);
    juiceStream_->setColor(colour);
    // The stream runs for 14 frames of 0.2 s, 2.8 s in all, and its end, not that of the 3 s fill,
    // completes the pouring.
    juiceStream_->runAction(Sequence::create(
        Animate::create({numberedSeries("juice_pour_animation_%d.png", 14), kFrameTime, 1}),
        CallFunc::create([this] { Glass_Pour_Complete(); })));
    glassJuice_ = addFillingBar(*this, "juiceview_glass_juice_greyscale.png", kGlass);
    glassJuice_->setColor(colour);
    glassJuice_->runAction(ProgressTo::create(kPourTime, 100));
    // The glass's drag was set up before this bar existed. The whole list is given again with the
    // juice added, and the straw keeps its offset above the finger.
    glassDrag_.setParts({{glassFront_}, {glassBack_}, {glassJuice_}, {straw_, {0, kStrawAbove}}});
    // A picture cannot run empty, so a bar with the same texture, colour, tilt and anchor takes
    // the mixture's place and drains; the mixture itself is parked below.
    bowlJuice_ = addFillingBar(*this, "juiceview_mixture_juice.png", kBowlPouring);
    bowlJuice_->setColor(colour);
    bowlJuice_->setRotation(kBowlPourRotation);
    bowlJuice_->setAnchorPoint({0.1f, 0.5f});
    bowlJuice_->runAction(drain());
    mixture_->setPosition(kParked);
}

void JuiceView::Glass_Pour_Complete() {
    // The glass is full when the pouring ends, even though the fill was given a little longer.
    glassJuice_->stopAllActions();
    // After 2.8 s of a 3 s climb the bar stands at about 93, so it is set to the top by hand.
    glassJuice_->setPercentage(100);
    bowl_->setPosition(kBowl);
    bowl_->runAction(Spawn::create(MoveTo::create(0.5f, kBowl), RotateTo::create(0.5f, 0)));
    glassTarget_->setPosition(kMouthTarget);  // from now on it is the mouth
    // Only now can the glass be picked up, full and with its target already moved to the mouth.
    step_ = 8;
    startStep8Hint();
    bowl_->setZOrder(0);
    mixture_->setZOrder(0);
}

// ---- step 8: the drink ----

void JuiceView::strawAtMouth() {
    sip_.start();
    arrow_.park({1000000, 1000000});
    // The bar and the sprites are of different types, and a braced list needs one common type,
    // hence the casts to Node.
    for (Node* part : {static_cast<Node*>(glassJuice_), static_cast<Node*>(glassFront_),
                       static_cast<Node*>(glassBack_)})
        part->setPosition(kGlassAtMouth);
    // 405 is 375 + 30, the same distance above the glass as during the drag, so the straw does not
    // jump.
    straw_->setPosition(kStrawAtMouth);
    // A single frame repeated for ever holds the drinking face for as long as the drink lasts;
    // DrinkComplete has to stop it.
    character_.face().runAction(
        RepeatForever::create(Animate::create({{"food_eating_char_4.png"}, 0.2f, 1})));
    // The draining bar is the clock of this step: when it is empty the callback ends the drink.
    glassJuice_->runAction(
        Sequence::create(drain(), CallFunc::create([this] { DrinkComplete(); })));
}

void JuiceView::DrinkComplete() {
    // Silences every effect, the sip among them, before sip_ is told that it has ended.
    sound().stopAllEffects();
    sip_.ended();
    // The two halves and the straw go back to the table. The juice bar stays behind, since it has
    // been drained and has nothing left to show.
    glassFront_->runAction(MoveTo::create(0.5f, kGlass));
    glassBack_->runAction(MoveTo::create(0.5f, kGlass));
    straw_->runAction(MoveTo::create(0.5f, kStraw));
    // Comes before the happy face, because the endless animation would keep putting its own frame
    // over it.
    character_.face().stopAllActions();
    faceHappyExpression();
    if (giveHealth(chrome().bars()))
        dimThumbnails(kRewardPulse);
    const Size win = director().winSize();
    // The rain falls from the middle of the window's top edge and takes the texture of the juice
    // just drunk.
    ParticleSystem* rain =
        addBurst(*this, "fruit_partical.plist", {win.width / 2, win.height}, kFruitRainZ);
    rain->setTexture(juice().particle);
    // The hub comes back whatever the health.
    scheduleOnce(&JuiceView::LevelAction, kLeaveAfterDrink);
}

// ---- full health ----

void JuiceView::dimThumbnails(float pulse) {
    showFullHealth(chrome().bars(), pages_.thumbnails(), pulse);
}

void JuiceView::Health_Progress_Check() {
    if (!isFullHealth())
        return;
    // Only the scene's own touches stop: the chrome and the page button still answer, and
    // the scene stays until the child leaves it.
    setTouchEnabled(false);
    arrow_.stopAndHide();
    dimThumbnails(kFullPulse);
    // Stops the check after its first success, so the pulse and the dimming are not started anew
    // on each frame.
    unschedule(&JuiceView::Health_Progress_Check);
}

void JuiceView::LevelAction() {
    chrome().LevelAction();
}

// ---- touches and leaving ----

void JuiceView::touchDown(const Finger& finger) {
    // One check after another, each seeing what the one before changed: in step 6 a touch on
    // the cap that is also on the bowl takes the cap off and picks the bowl up.
    const Vec2 at = finger.at;
    // Taking the cap off moves on to step 2, which none of the later checks ask for, so this touch
    // does nothing more.
    if (cap_->boundingBox().containsPoint(at) && step_ == 1)
        takeCapOff();
    // No step is tested here for the drags: each has its own offered condition, which names the
    // one step it belongs to.
    bottleDrag_.take(finger);
    capDrag_.take(finger);
    if (startButton_->boundingBox().containsPoint(at) && step_ == 5 && mixerFlag_ == 0)
        startMixer();
    if (cap_->boundingBox().containsPoint(at) && step_ == 6)
        openCapAgain();
    bowlDrag_.take(finger);
    glassDrag_.take(finger);
}

void JuiceView::touchMove(const Finger& finger) {
    for (Draggable* thing : draggables())
        thing->carry(finger);
}

void JuiceView::touchUp(const Finger& finger) {
    for (Draggable* thing : draggables())
        thing->release(finger);
}

void JuiceView::onExit() {
    // A sip still looping belongs to this scene: it must not go on in the hub.
    sip_.stopIfPlaying();
    Layer::onExit();
}

std::string JuiceView::held() const {
    // The four things are offered in steps 3, 4, 7 and 8, one each. With none of them in hand the
    // answer is an empty string.
    if (bottleDrag_.isHeld())
        return "bottle";
    if (capDrag_.isHeld())
        return "cap";
    if (bowlDrag_.isHeld())
        return "bowl";
    if (glassDrag_.isHeld())
        return "glass";
    return "";
}

PlayerState JuiceView::playerState() const {
    return {{"step", std::int64_t{step_}},
            {"juice", std::int64_t{juiceKind_}},
            {"held", held()},
            {"sipping", sip_.isPlaying()}};
}

}  // namespace tumblekin
