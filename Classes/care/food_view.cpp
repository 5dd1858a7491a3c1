/*
 * Runs the feeding scene from a tapped thumbnail to the reward. A tap flies the dish's sprite to
 * the plate, its Draggable carries it to the mouth, and the end of the bite animation gives health
 * and opens the menu for the next dish. dishes_ and dishDrags_ share one index, which is the
 * thumbnail's number less one. The pages are disabled when a dish is chosen and enabled once it is
 * eaten. Beside all this a check on every frame waits for full health, then burps and leaves the
 * scene.
 */
#include "Classes/care/food_view.h"

#include <string>

#include "Classes/care/care_stage.h"
#include "Classes/care/food_dishes.h"
#include "Classes/care/health_reward.h"
#include "Classes/care/particle_burst.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "Classes/widgets/scene_holding.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

namespace {

constexpr Vec2 kMouth{654, 480};
constexpr Vec2 kArrowStart{235, 650};  // by the panel, before I5_Width is taken off
// The hint's drag path once a dish is on the plate: from the plate to the mouth.
constexpr Vec2 kArrowPlate{740, 195};
constexpr Vec2 kArrowMouth{719, 506};
constexpr Vec2 kArrowAway{10000, 10000};
constexpr Vec2 kDishMade{100000, 10000};  // where the dishes wait when they are made
constexpr Vec2 kDishAside{10000, 10000};
constexpr int kDishZ = 10;
constexpr int kCrumbsZ = 500;
constexpr float kFaceReset = 1.0f;
constexpr float kBurpDelay = 1.2f;
constexpr float kLeaveAfterBurp = 2.0f;

std::string dishFrame(int n, int frame) {
    return numbered("foodview_food_%d_%d.png", n, frame);
}

// The mouth opens and chews: frames 1, 2, 3, 2, 3, 4.
std::vector<std::string> chewingFrames() {
    // At 0.3 s a frame the six pictures last 1.8 s, as long as a dish of six bite frames; the two
    // dishes of seven frames take 2.1 s.
    std::vector<std::string> frames;
    for (int n : {1, 2, 3, 2, 3, 4})
        frames.push_back(numbered("food_eating_char_%d.png", n));
    return frames;
}

std::vector<std::string> biteFrames(int n) {
    std::vector<std::string> frames;
    // Frames count from 1, so dish 3 with its seven frames gives foodview_food_3_1.png to
    // foodview_food_3_7.png. The checked at() throws for a number outside 1 to 12.
    for (int frame = 1; frame <= kDishes.at(n - 1).biteFrames; ++frame)
        frames.push_back(dishFrame(n, frame));
    return frames;
}

}  // namespace

FoodView::FoodView() : ActivityLayer(ActivityKind::FoodView) {}

std::unique_ptr<Scene> FoodView::scene() {
    return sceneHolding<FoodView>();
}

std::unique_ptr<FoodView> FoodView::create() {
    return createNode<FoodView>();
}

bool FoodView::init() {
    if (!Layer::init())
        return false;
    chrome().begin();
    // The scenery comes before FoodCreate, which hangs the pages on scenery_.panel and takes the
    // character's mouth as the target of each drag.
    scenery_ = CareSceneryCreate(*this, character_, kMouth, "You must be hungry.m4a", true);
    plate_ = addPicture(*this, "foodview_palte.png", kPlate);
    const Vec2 arrowAt{lessInset(kArrowStart.x), kArrowStart.y};
    arrow_.create(*this, arrowAt);
    arrow_.bob({.at = arrowAt, .placeFirst = false});
    chrome().GaugeBarsCreate();
    FoodCreate();
    chrome().SettingButtonCreate();
    // Runs every frame until health is full. A scene opened with health already above 90 therefore
    // ends by itself at the first check.
    schedule(&FoodView::Health_Progress_Check);
    chrome().MenuButtonCreate();
    return true;
}

void FoodView::FoodCreate() {
    pages_.create(*scenery_.panel, kDishShelf,
                  [this](MenuItem* item) { Food_Select_Action(item); });
    for (int n = 1; n <= kThumbnails; ++n) {
        // Each dish is made once, here, and waits far outside the window; choosing and eating only
        // move it and change its texture.
        Sprite* dish = addPicture(*this, dishFrame(n, 1), kDishMade, kDishZ);
        dishes_[n - 1] = dish;
        // A dish let go of anywhere but the mouth is back on the plate at once.
        dishDrags_[n - 1].create(chrome(), {.parts = {{dish}},
                                            .target = &character_.mouth(),
                                            .home = kPlate,
                                            .onTaken = [this] { faceHappyExpression(); },
                                            .onArrived = [this, n] { dishAtMouth(n - 1); },
                                            .onLetGo = [this] { faceNormalExpression(); }});
    }
}

void FoodView::NextPrevAction() {
    pages_.NextPrevAction();
}

// ---- choosing a dish ----

void FoodView::Food_Select_Action(MenuItem* item) {
    // Until a first dish has reached the mouth, each choice restarts the drag hint from the plate.
    if (arrowDismissed_ == 0)
        startArrowLoop();
    // Clears the plate of whatever an earlier choice left there before the new dish sets off. This
    // happens ahead of the tag check, so it happens for an unknown tag too.
    for (Sprite* dish : dishes_)
        dish->setPosition(kDishAside);
    // Tag 1007 gives n = 7, the burger, found at index 6 in the table and in both arrays.
    const int n = item->tag() - 1000;
    if (n < 1 || n > kThumbnails)
        return;
    sound().playEffect(kDishes[n - 1].nameSound);
    Main_Menu_Disabled();
    // The chosen dish's page stays in view (and the page button clicks).
    pages_.showPageOf(n);

    Sprite& dish = *dishes_[n - 1];
    const Vec2 f = designFactors();
    dish.setVisible(true);
    dish.setScale(f.x, f.y);
    dish.setTexture(dishFrame(n, 1));
    // An action left from an earlier flight would keep pulling the sprite away from the place set
    // next.
    dish.stopAllActions();
    const ImageButton& thumbnail = pages_.thumbnail(n);
    // The dish starts exactly where its thumbnail is and the thumbnail vanishes, so the thumbnail
    // itself seems to take off. Food_Eat_Complete_Action shows it again.
    dish.setPosition(thumbnail.menu->position());
    thumbnail.menu->setVisible(false);
    // The drop sounds as the dish sets off for the plate; a finger may catch it on the way.
    dishDrags_[n - 1].flyTo(plate_->position(), 0.3f);
    Food_Drop_Plate_Sound();
    showSelectionFace(n);
}

void FoodView::showSelectionFace(int n) {
    switch (kDishes[n - 1].face) {
        case DishFace::NormalNoReset:
            faceNormalExpression();
            return;
        case DishFace::Happy:
            faceHappyExpression();
            break;
        case DishFace::Sad:
            faceSadExpression();
            break;
        case DishFace::Woried:
            faceWoriedExpression();
            break;
    }
    // A reset still pending from an earlier choice is dropped first, so that the new face keeps
    // its full second.
    unschedule(&FoodView::faceNormalExpression);
    scheduleOnce(&FoodView::faceNormalExpression, kFaceReset);
}

// The arrow traces the drag from the plate to the mouth, once every 2.2 s.
void FoodView::startArrowLoop() {
    Sprite& arrow = arrow_.sprite();
    arrow.setPosition(kArrowPlate);
    arrow.stopAllActions();
    // The parts add up as 0.1 + 0.5 + 0.5 + 0.5 + 0.1 + 0.5 s. The arrow is hidden on its way
    // back, so the child sees only the direction of the drag, and the Show at the front brings it
    // back each round.
    arrow.runAction(RepeatForever::create(
        Sequence::create(Show::create(), MoveTo::create(0.1f, kArrowPlate), DelayTime::create(0.5f),
                         MoveTo::create(0.5f, kArrowMouth), DelayTime::create(0.5f), Hide::create(),
                         MoveTo::create(0.1f, kArrowPlate), DelayTime::create(0.5f))));
}

void FoodView::dismissArrow() {
    arrow_.park(kArrowAway);
    arrowDismissed_ = 1;
}

void FoodView::Food_Drop_Plate_Sound() {
    sound().playEffect("Dish Drop.mp3");
}

void FoodView::Main_Menu_Enabled() {
    pages_.setEnabled(true);
}

void FoodView::Main_Menu_Disabled() {
    pages_.setEnabled(false);
}

// ---- eating ----

void FoodView::Food_Eat_Animation(int index) {
    const int n = index + 1;
    const Dish& row = kDishes.at(index);
    character_.face().runAction(Animate::create({chewingFrames(), kBiteFrame, 1}));
    sound().playEffect("Bite.m4a");
    sound().playEffect(row.chewing);
    // Has to be set before the crumbs are scheduled: the scheduled method takes no argument and
    // finds its dish through this index.
    eatenDish_ = index;
    Sprite& dish = *dishes_[index];
    dish.setPosition(row.mouth);
    // The dish's own frames decide when the meal is over. The face returns to normal first, then
    // the completion step resets the dishes and gives the reward.
    dish.runAction(Sequence::create(Animate::create({biteFrames(n), kBiteFrame, 1}),
                                    CallFunc::create([this] { faceNormalExpression(); }),
                                    CallFunc::create([this] { Food_Eat_Complete_Action(); })));
    // Four bursts of crumbs, at 0.3, 0.6, 0.9 and 1.2 s.
    schedule(&FoodView::Food_Eat_Partical_Action, 0.3f, 3, 0);
    // If the pages were turned during the drag, the eaten dish's page comes back, where its
    // thumbnail will reappear.
    pages_.showPageOf(n);
}

void FoodView::Food_Eat_Partical_Action() {
    ParticleSystem* crumbs =
        addBurst(*this, "EatingView_OrangeFruit.plist", dishes_[eatenDish_]->position(), kCrumbsZ);
    // Index 0 uses food1_partical.png: the pictures count from 1.
    crumbs->setTexture(numbered("food%d_partical.png", eatenDish_ + 1));
}

void FoodView::Food_Eat_Complete_Action() {
    // All twelve dishes are put back, not just the eaten one: the drag leaves its done state, the
    // texture returns to the whole dish and the hidden thumbnail shows again.
    for (int n = 1; n <= kThumbnails; ++n) {
        Sprite& dish = *dishes_[n - 1];
        dishDrags_[n - 1].reset();
        dish.stopAllActions();
        dish.setTexture(dishFrame(n, 1));
        dish.setPosition(kDishAside);
        pages_.thumbnail(n).menu->setVisible(true);
    }
    HeartBurstCreate(*this);
    // Enabling comes before the reward, because a reward that fills health switches the thumbnails
    // off, and enabling afterwards could undo that.
    Main_Menu_Enabled();
    if (giveHealth(chrome().bars()))
        dimThumbnails(kRewardPulse);
}

// ---- the end ----

void FoodView::dimThumbnails(float pulse) {
    showFullHealth(chrome().bars(), pages_.thumbnails(), pulse);
}

void FoodView::Health_Progress_Check() {
    if (!isFullHealth())
        return;
    arrow_.stopAndHide();
    dimThumbnails(kFullPulse);
    // The burp comes after 1.2 s and the activity chooser 2 s later, 3.2 s in all. Unscheduling
    // the check keeps this chain from being started again on the next frame.
    scheduleOnce(&FoodView::Food_Burp_Sound, kBurpDelay);
    unschedule(&FoodView::Health_Progress_Check);
}

void FoodView::Food_Burp_Sound() {
    sound().playEffect("Burp.m4a");
    scheduleOnce(&FoodView::LevelAction, kLeaveAfterBurp);
}

void FoodView::LevelAction() {
    chrome().LevelAction();
}

// ---- faces ----

void FoodView::faceNormalExpression() {
    character_.faceNormalExpression();
}

void FoodView::faceHappyExpression() {
    character_.faceHappyExpression();
}

void FoodView::faceSadExpression() {
    character_.faceSadExpression();
}

void FoodView::faceWoriedExpression() {
    character_.faceWoriedExpression();
}

// ---- touches ----

void FoodView::touchDown(const Finger& finger) {
    // Each dish is asked about the finger; those not chosen are parked far outside the window, out
    // of a touch's reach.
    for (Draggable& dish : dishDrags_)
        dish.take(finger);
}

void FoodView::touchMove(const Finger& finger) {
    for (Draggable& dish : dishDrags_)
        dish.carry(finger);
}

void FoodView::touchUp(const Finger& finger) {
    for (Draggable& dish : dishDrags_)
        dish.release(finger);
}

// The first dish at the mouth has learnt the child the way: the hint goes for good.
void FoodView::dishAtMouth(int index) {
    if (arrowDismissed_ == 0)
        dismissArrow();
    faceHappyExpression();
    Food_Eat_Animation(index);
}

int FoodView::dishIn(Draggable::State state) const {
    for (int i = 0; i < kThumbnails; ++i) {
        // The first match wins, and the answer is the thumbnail's number, which leaves 0 free to
        // mean none.
        if (dishDrags_[i].state() == state)
            return i + 1;
    }
    return 0;
}

PlayerState FoodView::playerState() const {
    // The page flag counts from 0, the reported page from 1.
    return {{"page", std::int64_t{pages_.pageFlag() + 1}},
            {"held", std::int64_t{dishIn(Draggable::State::Held)}},
            {"eating", std::int64_t{dishIn(Draggable::State::Done)}}};
}

}  // namespace tumblekin
