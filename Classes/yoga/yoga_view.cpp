/*
 * Builds seven pose sprites and six buttons once, then changes poses by moving sprites between a
 * place on the canvas and a far-off parking spot. A button tap reaches Step_Selection_Action,
 * which puts the poses away, turns the button's tag into a pose number and hands it to
 * Yoga_Animation_Action. After a numbered pose has made its last move, its action sequence calls
 * FaceNormalExpression, which brings pose 0 back. Timing lives in actions on the sprites, so
 * stopping a sprite's actions also cancels its pending return to rest.
 */
#include "Classes/yoga/yoga_view.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "Classes/widgets/cheers.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "Classes/widgets/scene_holding.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

namespace {

// Poses wait here when the scene is built, and here once they have been put away.
constexpr Vec2 kBuiltParking{10000, 10000};
constexpr Vec2 kAwayParking{10000, 100000};

constexpr float kPoseScale = 0.7f;
// Just above kPoseScale, so a breath stretches the height by about 3 percent (0.72 / 0.7) and
// leaves the width alone.
constexpr float kBreathScaleY = 0.72f;
constexpr float kMoveWait = 3.0f;
constexpr float kFrameTime = 0.1f;

// Where each pose stands: the middle of its feet.
// clang-format off
constexpr std::array<Vec2, YogaView::kPoses> kPosePlaces = {{
    // pose 0 (resting)  1           2           3           4           5           6
    {552, 130},          {552, 130}, {644, 130}, {562, 130}, {576, 130}, {563, 130}, {557, 130},
}};

// The pose buttons' menus rise from below the edge to y 120, one after another.
struct ButtonRise {
    float x;
    float delay;
};
constexpr float kButtonStartY = -80;
constexpr float kButtonRestY = 120;
// Seconds per button: the last one waits 0.5 and takes 0.3, so the row is complete after 0.8.
constexpr float kButtonRiseTime = 0.3f;
constexpr std::array<ButtonRise, YogaView::kButtons> kButtonRises = {{
    // button  x    delay
    /* 1 */  {110, 0.0f},
    /* 2 */  {269, 0.1f},
    /* 3 */  {427, 0.2f},
    /* 4 */  {587, 0.3f},
    /* 5 */  {745, 0.4f},
    /* 6 */  {905, 0.5f},
}};
// clang-format on

constexpr int kButtonZ = 8;

std::string posePicture(int k, int frame) {
    return numbered("yoga_step_%d_%d.png", k, frame);
}

// The movement: pictures 1, 2, 3, 2, 1, a tenth of a second each.
Animation poseMovement(int k) {
    return {{posePicture(k, 1), posePicture(k, 2), posePicture(k, 3), posePicture(k, 2),
             posePicture(k, 1)},
            kFrameTime,
            1};
}

// One round is 3 seconds of stillness and five pictures of 0.1 seconds, 3.5 seconds in all.
std::unique_ptr<Sequence> waitThenMove(int k) {
    return Sequence::create(DelayTime::create(kMoveWait), Animate::create(poseMovement(k)));
}

// Stretches for one second and settles for two, without end. The targets are absolute scales, so a
// pose stopped in mid-breath does not drift in size when it is shown again.
std::unique_ptr<RepeatForever> breathing() {
    const Vec2 f = designFactors();
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(1.0f, kPoseScale * f.x, kBreathScaleY * f.y),
                         ScaleTo::create(2.0f, kPoseScale * f.x, kPoseScale * f.y)));
}

}  // namespace

YogaView::YogaView() : ActivityLayer(ActivityKind::YogaView) {}

std::unique_ptr<Scene> YogaView::scene() {
    return sceneHolding<YogaView>();
}

std::unique_ptr<YogaView> YogaView::create() {
    return createNode<YogaView>();
}

bool YogaView::init() {
    if (!Layer::init())
        return false;
    chrome().begin();
    tagCounter_ = kFirstTag;
    background_ = addPicture(*this, "main_bg.png", {512, 384});
    // The counter starts at kFirstTag and the buttons are made in order, so button k gets tag 100
    // + k, which Step_Selection_Action relies on.
    for (int k = 1; k <= kButtons; ++k)
        PoseButtonCreate(k);
    for (int k = 0; k < kPoses; ++k)
        PoseCreate(k);
    // Needs the menus made above, as the next call needs the pose sprites: both use the stored
    // pointers without a null check.
    RaiseButtons();
    Yoga_Animation_Action(0);
    chrome().SettingButtonCreate();
    sound().playEffect("Yoga helps you to calm your mind.m4a");
    scheduleOnce(&YogaView::Sound_Choose_Position, 3.0f);
    chrome().MenuButtonCreate();
    return true;
}

void YogaView::PoseButtonCreate(int k) {
    const Vec2 f = designFactors();
    ImageButton button = addMenuButton(
        *this,
        {numbered("yoga_step_%d_btn.png", k), kBuiltParking, tagCounter_, kButtonZ, f.x, f.y},
        [this](MenuItem* item) { Step_Selection_Action(item); });
    ++tagCounter_;
    buttons_[static_cast<std::size_t>(k - 1)] = button.item;
    buttonMenus_[static_cast<std::size_t>(k - 1)] = button.menu;
}

void YogaView::PoseCreate(int k) {
    const Vec2 f = designFactors();
    Sprite* pose = addChild(Sprite::create(posePicture(k, 1)));
    pose->setPosition(kBuiltParking);
    pose->setScale(kPoseScale * f.x, kPoseScale * f.y);
    // Anchored at the middle of the feet, so breathing stretches the pose upwards and the feet
    // stay on their place.
    pose->setAnchorPoint({0.5f, 0});
    poses_[static_cast<std::size_t>(k)] = pose;
}

void YogaView::RaiseButtons() {
    for (std::size_t i = 0; i < kButtonRises.size(); ++i) {
        const ButtonRise& rise = kButtonRises[i];
        Menu* menu = buttonMenus_[i];
        menu->setPosition(rise.x, kButtonStartY);
        // EaseBackOut carries the menu a little past its rest height before it settles there.
        menu->runAction(Sequence::create(
            DelayTime::create(rise.delay),
            EaseBackOut::create(MoveTo::create(kButtonRiseTime, {rise.x, kButtonRestY}))));
    }
}

// ---- poses ----

void YogaView::Yoga_Animation_Action(int k) {
    if (k < 0 || k >= kPoses)
        return;
    // Neither hides another pose nor stops actions already running on this one, so callers put
    // every pose away first; init need not, as nothing is on show yet.
    Sprite& pose = *poses_[static_cast<std::size_t>(k)];
    // A pose cut off mid-move would otherwise wait on its middle picture.
    pose.setTexture(posePicture(k, 1));
    pose.setPosition(kPosePlaces[static_cast<std::size_t>(k)]);
    if (k == 0) {
        pose.runAction(RepeatForever::create(waitThenMove(k)));
    } else {
        // Four rounds of 3.5 seconds, so the resting pose returns after about 14 seconds; pose 0
        // has no such end.
        pose.runAction(Sequence::create(Repeat::create(waitThenMove(k), kMovesPerPose),
                                        CallFunc::create([this] { FaceNormalExpression(); })));
    }
    // Runs beside the movement as a second action on the same sprite and ends only when the
    // sprite's actions are stopped.
    pose.runAction(breathing());
    shownPose_ = k;
}

void YogaView::putEveryPoseAway(Vec2 parking) {
    for (Sprite* pose : poses_) {
        // Also drops the callback of an unfinished pose, which would otherwise bring the resting
        // pose back in the middle of the next one.
        pose->stopAllActions();
        pose->setPosition(parking);
    }
    shownPose_ = -1;
}

void YogaView::FaceNormalExpression() {
    putEveryPoseAway(kAwayParking);
    poses_[0]->setTexture(posePicture(0, 1));
    Yoga_Animation_Action(0);
}

void YogaView::Step_Selection_Action(MenuItem* item) {
    putEveryPoseAway(kAwayParking);
    // Tags 101 to 106 become poses 1 to 6.
    const int k = item->tag() - (kFirstTag - 1);
    if (k < 1 || k > kButtons)
        return;
    sound().playEffect("Play area Button.m4a");
    Yoga_Animation_Action(k);
    bounceButton(*item);
}

// The tapped button swells and settles, then the character is cheered.
void YogaView::bounceButton(MenuItem& button) {
    const Vec2 f = designFactors();
    // A quick second tap starts the bounce afresh and drops the first one's cheer, which waits 0.3
    // seconds at the end of the sequence.
    button.stopAllActions();
    button.runAction(
        Sequence::create(EaseBackOut::create(ScaleTo::create(0.2f, 1.2f * f.x, 1.2f * f.y)),
                         EaseBackOut::create(ScaleTo::create(0.1f, f.x, f.y)),
                         CallFunc::create([this] { Random_Sound_Play(); })));
}

// ---- voices ----

void YogaView::Random_Sound_Play() {
    playRandomCheer();
}

void YogaView::Sound_Choose_Position() {
    sound().playEffect("Choose a position.m4a");
}

PlayerState YogaView::playerState() const {
    return {{"pose", std::int64_t{shownPose_}}};
}

}  // namespace tumblekin
