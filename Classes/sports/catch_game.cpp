/*
 * Runs one round of the catch game, driven by scheduled timers, action callbacks and touches.
 * init() builds the nodes and throws the tutorial ball; tapping it starts Count_Down_Action, which
 * hands over to PlayAction, and that starts the clock and one throw timer a side. Each throw timer
 * picks a free projectile and launches it, while onTouchesBegan tests the touch marker's box
 * against what is flying and passes hits to catchAt, which keeps the score. When the clock runs
 * out, TimerClock stops the throwing and leaves GameOverAction to open the pop-up with the score.
 */
#include "Classes/sports/catch_game.h"

#include <algorithm>
#include <string>

#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/google_analytics.h"
#include "Classes/shell/scenes.h"
#include "Classes/sports/goal_path.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/image_button.h"
#include "Classes/widgets/pictures.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"
#include "engine/nodes/particle_system.h"
#include "engine/services/log.h"

namespace tumblekin {

using namespace engine;

namespace {

constexpr Vec2 kCentre{512, 384};
constexpr Vec2 kClockAt{70, 622};
// A busy projectile is picked again; past this many picks the throw is left out.
constexpr int kMaxPicks = 100;
constexpr float kLowestArc = 450;
constexpr float kArcSpread = 150;

// The table's slot 0 is never read, because Count_Down_Action checks for 1..3 first; it is there
// so that the step number can serve as the index.
struct CountStep {
    const char* image;
    const char* voice;
};
// Indexed by the countdown step 1..3.
constexpr CountStep kCountSteps[] = {
    {nullptr, nullptr},
    {"Count_1.png", "One_1.m4a"},
    {"Count_2.png", "Two_2.m4a"},
    {"Count_3.png", "Three_3.m4a"},
};
// Indexed by the seconds left 1..5.
constexpr const char* kLastSeconds[] = {nullptr,       "1_One.m4a",  "2_Two.m4a",
                                        "3_Three.m4a", "4_Four.m4a", "5_Five.m4a"};
// These strings go to playEffect as they stand, so their spelling has to match the sound files.
// Appreciation_Sound takes the table's size itself, so entries can be added or dropped here alone.
constexpr const char* kCheers[] = {
    "Awesome.m4a",    "Clever.m4a",     "Cool.m4a",       "Excelent.m4a", "Nice Doing.m4a",
    "Nice Going.m4a", "Phenomenal.m4a", "Superb.m4a",     "Sweet.m4a",    "Thats Perfect.m4a",
    "Very Good.m4a",  "Well Done.m4a",  "Wonderfull.m4a", "Wow.m4a",
};

// A picture at its place and z, drawn at the design factors, or at one uniform scale.
Sprite* addPlaced(Node& scene, const Placed& placed) {
    return addPicture(scene, placed.image, placed.at, placed.z);
}
// The single scale replaces the separate x and y factors, so the picture keeps its proportions on
// a stretched window.
Sprite* addPlaced(Node& scene, const Placed& placed, float scale) {
    Sprite* sprite = addPlaced(scene, placed);
    sprite->setScale(scale);
    return sprite;
}

// A jump height: design points scaled up the window.
float arcHeight(float points) {
    return points * designFactors().y;
}

}  // namespace

// The variant is held by reference, so its row must outlive the scene. The numbers fix the sides
// for the whole class: 1 is right_, 2 is left_.
CatchGame::CatchGame(const SportVariant& variant)
    : variant_(variant), right_(variant, 1), left_(variant, 2), popUp_(*this, variant) {}

// The order counts: startTutorial uses the tutorial ball, its arrow and the right thrower, so all
// three must be built before it. The pop-up is built here too, but stays closed until
// GameOverAction opens it.
bool CatchGame::init() {
    if (!Layer::init())
        return false;
    demoClass::PymPromotion_ShowHomeScreenPopup(false);
    GoogleAnalytics::sendScreen(variant_.names.screenName);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    SceneryCreate();
    BackButtonCreate();
    ClockCreate();
    right_.build(*this);
    left_.build(*this);
    TutorialCreate();
    MarkerCreate();
    popUp_.build();
    startTutorial();
    popUp_.close();
    return true;
}

// ---- building the scene ----

void CatchGame::SceneryCreate() {
    const SceneryRow& scenery = variant_.scenery;
    addPlaced(*this, scenery.sky);
    auto clouds = ParticleSystem::create("Sports_Cloud_Particals.plist");
    clouds->setPosition(1000, 700);
    clouds->setScale(meanDesignFactor());
    addChild(std::move(clouds));
    for (const Decoration& d : scenery.decorations) {
        Sprite* sprite = addPlaced(*this, {d.image, d.at, 0});
        // A positive value is how far the decoration dips. One loop takes 4.5 s: 3 s of rest, 0.5
        // s down, 0.5 s below and 0.5 s back up. Both moves go to absolute places, so repeating
        // them cannot make it drift.
        if (d.ducks > 0) {
            const Vec2 down{d.at.x, d.at.y - d.ducks};
            sprite->runAction(RepeatForever::create(
                Sequence::create(DelayTime::create(3), MoveTo::create(0.5f, down),
                                 DelayTime::create(0.5f), MoveTo::create(0.5f, d.at))));
        }
    }
    // With this flag the background is added twice: here at z 0 before the leaves, and again after
    // them at its own z.
    if (scenery.backgroundUnderLeaves)
        addPlaced(*this, {scenery.background, kCentre, 0});
    LeavesCreate();
    addPlaced(*this, {scenery.background, kCentre, scenery.backgroundZ});
    for (const Placed& part : scenery.goal)
        addPlaced(*this, part);
}

void CatchGame::LeavesCreate() {
    const SceneryRow& scenery = variant_.scenery;
    // A null left picture means the sport has no leaves at all. The right picture is not tested,
    // so a row gives both or neither.
    if (scenery.leftLeaves == nullptr)
        return;
    const float margin = static_cast<float>(I5_Width);
    Sprite* left = addPlaced(*this, {scenery.leftLeaves, {28 - margin, 742}, 0});
    swayForever(*left);
    Sprite* right = addPlaced(*this, {scenery.rightLeaves, {969 + margin, 737}, 0});
    right->setFlipX(scenery.rightLeavesMirrored);
    swayForever(*right);
}

// The leaves shake now and then, each after its own pauses drawn once.
void CatchGame::swayForever(Sprite& leaves) {
    // Each pause is a whole 2, 3 or 4 seconds. The five scalings between them last 0.75 s, so
    // pauses of 2 and 4 make a loop of 6.75 s. The last scaling returns to the even size m, from
    // which the next loop starts.
    const float m = meanDesignFactor();
    const auto before = static_cast<float>(2 + engine::random().uniformInt(3));
    const auto after = static_cast<float>(2 + engine::random().uniformInt(3));
    leaves.runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(before), ScaleTo::create(0.15f, 0.8f * m, m),
                         ScaleTo::create(0.15f, m, 0.8f * m), ScaleTo::create(0.15f, 0.8f * m, m),
                         ScaleTo::create(0.15f, m, 0.8f * m), ScaleTo::create(0.15f, m, m),
                         DelayTime::create(after))));
}

void CatchGame::BackButtonCreate() {
    const Vec2 f = designFactors();
    const float m = meanDesignFactor();
    // The 30 comes off after scaling: with a y factor of 2 the button sits at 1320, not at the
    // 1290 that scaling 645 would give.
    const Vec2 at{965 * f.x + static_cast<float>(I5_Width), 675 * f.y - 30};
    addMenuButton(*this, {"PopUp_Back.png", at, kNoTag, 20, m, m},
                  [this](MenuItem*) { Level_BackAction(); });
}

void CatchGame::ClockCreate() {
    const ClockZ& z = variant_.scenery.clock;
    const Vec2 full = designFactors();
    const float m = meanDesignFactor();
    const float margin = static_cast<float>(I5_Width);
    const Vec2 at{kClockAt.x - margin, kClockAt.y};
    hookLine_ = addPlaced(*this, {"Hook_Line.png", {105 - margin, 695}, z.hookLine});
    // Anchored at the middle of its right edge, so the x above marks where the line ends and the
    // picture reaches left from there.
    hookLine_->setAnchorPoint({1, 0.5f});
    timerDisc_ = addPlaced(*this, {"Timer_Wood.png", at, z.timerDisc}, m);
    labelPlate_ = addPlaced(*this, {"Timer_Lbl_Back.png", at, z.labelPlate}, m);
    secondsLabel_ =
        addChild(Label::create(std::to_string(kSeconds), "LiquidCrystal-Bold", 40), z.secondsLabel);
    secondsLabel_->setColor({0, 0, 0});
    secondsLabel_->setPosition(at);
    secondsLabel_->setScale(full.x, full.y);
    radialBar_ = addChild(ProgressTimer::create(Sprite::create("Timer_Count.png")), z.radialBar);
    radialBar_->setType(ProgressType::Radial);
    radialBar_->setPercentage(100);
    radialBar_->setPosition(at);
    radialBar_->setScale(m);
    countdown_ = addPlaced(*this, {"Count_1.png", kCentre, 100}, m);
    // Hidden by opacity until the first showCount fades it in.
    countdown_->setOpacity(0);
}

void CatchGame::TutorialCreate() {
    const TutorialRow& tutorial = variant_.tutorial;
    const float m = meanDesignFactor();
    tutorialArrow_ = addPlaced(*this, {"arrow_image.png", tutorial.arrow, 60}, m);
    tutorialArrow_->setVisible(false);
    tutorialArrow_->setRotation(-50);
    // Starts at scale 0; startTutorial grows it to full size as it is thrown.
    tutorialBall_ = addPlaced(*this, {variant_.throwers.ball, tutorial.from, 60}, 0);
}

// The marker is more than decoration: onTouchesBegan uses its bounding box as the catching area,
// so its picture and scale decide how near a tap must come.
void CatchGame::MarkerCreate() {
    const float m = meanDesignFactor();
    marker_ = addPlaced(*this, {"Touch_4.png", kParked, 50}, m);
}

// ---- the tutorial throw ----

void CatchGame::startTutorial() {
    const TutorialRow& tutorial = variant_.tutorial;
    const float height = arcHeight(engine::random().uniformReal(kLowestArc, kArcSpread));
    // The three parts run side by side: the ball grows for 1 s, spins twice in 1.5 s, and jumps
    // after a 0.3 s delay. It therefore lands at 1.8 s, just before the arrow shows at 2 s. It
    // then waits for its tap without a time limit.
    tutorialBall_->runAction(Spawn::create(
        ScaleTo::create(1.0f, meanDesignFactor()), RotateBy::create(1.5f, 720),
        Sequence::create(DelayTime::create(0.3f), JumpTo::create(1.5f, tutorial.to, height, 1))));
    if (tutorial.pumpsAsItLeaves)
        right_.pump();
    else
        right_.playThrow();
    // Two separate actions: the arrow bobs on the spot from the start, unseen, and this one
    // reveals it later.
    tutorialArrow_->runAction(Sequence::create(DelayTime::create(2), Show::create()));
    tutorialArrow_->runAction(
        RepeatForever::create(JumpBy::create(1.0f, {0, 0}, arcHeight(100), 1)));
}

void CatchGame::catchTutorialBall(Vec2 point) {
    const TutorialRow& tutorial = variant_.tutorial;
    sound().playEffect(variant_.catching.sound);
    // The ball may be tapped while still in the air; without this the jump would go on moving it
    // against the goal path.
    tutorialBall_->stopAllActions();
    if (tutorial.zWhenTapped != kKeepZ)
        tutorialBall_->setZOrder(tutorial.zWhenTapped);
    tutorialBall_->runAction(goalPath(variant_.catching, tutorial.endsAt,
                                      tutorial.goalScale * meanDesignFactor(), nullptr));
    // The tutorial ball is not part of a thrower's pool, so it borrows the catch effect of the
    // right side's projectile 0.
    Ball_Animation_Left(0, point);
    // Keeps later taps from catching this ball again and restarting the countdown.
    tutorialDone_ = true;
    // This also drops a reveal that is still waiting: after a tap within the first 2 s, the arrow
    // would otherwise reappear during the countdown.
    tutorialArrow_->stopAllActions();
    tutorialArrow_->setVisible(false);
    tutorialArrow_->setPosition(kParked);
    schedule(&CatchGame::Count_Down_Action, 1.0f);
}

// ---- countdown and clock ----

void CatchGame::showCount(const char* image) {
    const float m = meanDesignFactor();
    // Show is needed because each run ends in Hide. The timed steps add up to 0.6 s, so one number
    // is gone before the next tick a second later.
    countdown_->stopAllActions();
    countdown_->setScale(3 * m);
    countdown_->setTexture(image);
    countdown_->runAction(Sequence::create(Show::create(), FadeIn::create(0.2f),
                                           ScaleTo::create(0.2f, m), DelayTime::create(0.2f),
                                           Hide::create()));
}

// Ticks four times, a second apart: the first three show 3, 2 and 1 and bring the step to 0, and
// the fourth starts play, 4 s after the tutorial ball was tapped.
void CatchGame::Count_Down_Action() {
    if (countdownStep_ >= 1 && countdownStep_ <= 3) {
        const CountStep& step = kCountSteps[countdownStep_];
        showCount(step.image);
        sound().playEffect(step.voice);
        --countdownStep_;
        return;
    }
    unschedule(&CatchGame::Count_Down_Action);
    PlayAction();
    sound().playEffect("Whistel.m4a");
    sound().playEffect("Go.m4a");
}

void CatchGame::PlayAction() {
    // The ring, full until now, empties at once and fills clockwise over the minute.
    radialBar_->runAction(ProgressTo::create(static_cast<float>(kSeconds), 100));
    schedule(&CatchGame::TimerClock, 1.0f);
    // Each side's pace is drawn once per game.
    Complexity_Calculator(1);
    // The call above is made for the interval bounds it sets; the projectile it returns is not
    // used. With bounds of 1.0 and 1.5, a draw of 0.5 gives a throw every 1.25 s.
    schedule(&CatchGame::Throw_Ball_and_Bomb_Left,
             right_.lowerInterval + engine::random().uniformReal(0, 1) *
                                        (right_.upperInterval - right_.lowerInterval));
    Complexity_Calculator(2);
    schedule(&CatchGame::Throw_Ball_and_Bomb_Right,
             left_.lowerInterval +
                 engine::random().uniformReal(0, 1) * (left_.upperInterval - left_.lowerInterval));
}

void CatchGame::TimerClock() {
    const float m = meanDesignFactor();
    // Tested before counting down, so 0 stays on the label for a second. The 60th tick brings the
    // count to 0 and the 61st ends play; throwing goes on until then.
    if (secondsLeft_ < 1) {
        secondsLeft_ = 0;
        secondsLabel_->stopAllActions();
        secondsLabel_->setScale(m);
        unschedule(&CatchGame::TimerClock);
        unschedule(&CatchGame::Throw_Ball_and_Bomb_Left);
        unschedule(&CatchGame::Throw_Ball_and_Bomb_Right);
        // Touches still count during this wait: a ball in the air can be caught, and its points
        // reach the pop-up because the score is read when it opens.
        scheduleOnce(&CatchGame::GameOverAction, 3.0f);
        if (variant_.end.timeUpVoice != nullptr)
            sound().playEffect(variant_.end.timeUpVoice);
        return;
    }
    sound().playEffect("Clock_Tick.m4a");
    --secondsLeft_;
    if (secondsLeft_ <= 10) {
        secondsLabel_->setColor({255, 0, 0});
        // Ends any pulse still running, so that the new one starts from full size. A pulse takes
        // 0.6 s and fits inside one tick.
        secondsLabel_->stopAllActions();
        secondsLabel_->setScale(m);
        secondsLabel_->runAction(
            Sequence::create(ScaleTo::create(0.3f, 0.7f * m), ScaleTo::create(0.3f, m)));
    }
    if (secondsLeft_ == 10)
        sound().playEffect("Hurry_Up.m4a");
    // The bounds keep the index inside the table and off its null slot 0.
    if (secondsLeft_ >= 1 && secondsLeft_ <= 5)
        sound().playEffect(kLastSeconds[secondsLeft_]);
    secondsLabel_->setString(std::to_string(secondsLeft_));
}

// ---- throwing ----

int CatchGame::Complexity_Calculator(int sideNumber) {
    // The draw is 0..49, so 40 of the 50 values pick from the whole pool and the other 10 ask for
    // freeBombOrFirstBall. For example, 39 takes the pool and 40 the bomb. Either way the
    // projectile may be busy, so throwFrom checks it.
    const std::uint32_t r = engine::random().uniformInt(50);
    const int next = r <= 39 ? static_cast<int>(engine::random().uniformInt(Thrower::kPool))
                             : side(sideNumber).freeBombOrFirstBall();
    for (Thrower* thrower : {&right_, &left_}) {
        thrower->lowerInterval = 1.0f;
        thrower->upperInterval = 1.5f;
    }
    return next;
}

// Left in a name stands for side 1, which is right_. The same crossing runs through the Reset,
// zOrderChange, Ball_Animation and Bomb_Blast pairs.
void CatchGame::Throw_Ball_and_Bomb_Left() {
    throwFrom(right_);
}

void CatchGame::Throw_Ball_and_Bomb_Right() {
    throwFrom(left_);
}

void CatchGame::throwFrom(Thrower& thrower) {
    int i = -1;
    for (int pick = 0; pick < kMaxPicks && i < 0; ++pick) {
        const int candidate = Complexity_Calculator(thrower.side());
        if (thrower.isFree(candidate))
            i = candidate;
    }
    // Nothing is queued for a throw left out; the side simply tries again when its timer next
    // fires.
    if (i < 0)
        return;
    const ThrowerRow& row = variant_.throwers;
    // Sides count from 1, the row's arrays from 0.
    const auto s = static_cast<std::size_t>(thrower.side() - 1);
    const float x = engine::random().uniformReal(row.landingFrom[s], row.landingSpread[s]);
    const float height = arcHeight(engine::random().uniformReal(kLowestArc, kArcSpread));
    // The callback keeps a reference to the thrower, which is good because both throwers are
    // members of this scene; i is copied, since the local is gone by the time it runs.
    thrower.launch(i, x, height, [this, &thrower, i] { landed(thrower, i); });
    thrower.playThrow();
}

void CatchGame::landed(Thrower& thrower, int i) {
    if (thrower.side() == 1)
        Throw_Ball_and_Bomb_Left_Reset(i);
    else
        Throw_Ball_and_Bomb_Right_Reset(i);
}

void CatchGame::Throw_Ball_and_Bomb_Left_Reset(int i) {
    right_.endFlight(i);
}

void CatchGame::Throw_Ball_and_Bomb_Right_Reset(int i) {
    left_.endFlight(i);
}

// ---- catching ----

void CatchGame::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    // Only the first finger of the event is looked at.
    const Vec2 point = director().convertToGL(touches.front()->locationInView());
    lastTouch_ = point;
    // Must come before the box is read below, because it moves the marker to this touch.
    UserTouchAction(point);
    // A finger on a thrower's body catches nothing, even where a projectile passes over it.
    if (right_.bodyContains(point) || left_.bodyContains(point))
        return;
    const Rect touched = marker_->boundingBox();
    // There is no early exit, so one tap catches everything in flight that it overlaps, on both
    // sides. The order shows in the score: from 0, a ball and then a bomb leaves 5, a bomb and
    // then a ball leaves 10.
    for (Thrower* thrower : {&right_, &left_}) {
        for (int i = 0; i < Thrower::kPool; ++i) {
            if (thrower->projectile(i).boundingBox().intersectsRect(touched) &&
                thrower->inFlight(i)) {
                catchAt(*thrower, i, point);
            }
        }
    }
    if (!tutorialDone_ && touched.intersectsRect(tutorialBall_->boundingBox()))
        catchTutorialBall(point);
}

void CatchGame::UserTouchAction(Vec2 point) {
    marker_->stopAllActions();
    marker_->setPosition(point);
    // The last tap's animation may have been cut off on another frame. This puts back the picture
    // the marker was built with before its box is used.
    marker_->setTexture("Touch_4.png");
    marker_->runAction(Animate::create({numberedSeries("Touch_%d.png", 4), 0.05f, 1}));
}

void CatchGame::catchAt(Thrower& thrower, int i, Vec2 point) {
    const CatchRow& catching = variant_.catching;
    const auto s = static_cast<std::size_t>(thrower.side() - 1);
    Sprite& projectile = thrower.projectile(i);
    // Ends the flight first, so that it does not pull against the goal path started below.
    projectile.stopAllActions();
    if (catching.zAtCatch[s] != kKeepZ)
        projectile.setZOrder(catching.zAtCatch[s]);
    projectile.runAction(goalPath(catching, thrower.home(),
                                  catching.goalScale[s] * meanDesignFactor(),
                                  [this, &thrower, i] { zOrderChange(thrower, i); }));
    const bool right = thrower.side() == 1;
    if (Thrower::isBomb(i)) {
        sound().playEffect("BombBlast.m4a");
        thrower.putAwayBomb(i);
        // Stops at zero: 5 becomes 0, and 0 stays 0.
        score_ = std::max(0, score_ - kBombCost);
        right ? Bomb_Blast_Left(i, point) : Bomb_Blast_Right(i, point);
        sound().playEffect("Refuse_Action.m4a");
        return;
    }
    sound().playEffect(catching.sound);
    score_ += kBallPoints;
    // Cheers at multiples of 15 or 20. Catching balls alone from 0, that is at 20, 30, 40 and 60,
    // but not at 10 or 50.
    if (score_ % 20 == 0 || score_ % 15 == 0)
        Appreciation_Sound();
    right ? Ball_Animation_Left(i, point) : Ball_Animation_Right(i, point);
}

// Called back from the goal path that catchAt starts. A row whose goalZ is kKeepZ leaves the
// projectile at the z it already has.
void CatchGame::zOrderChange(Thrower& thrower, int i) {
    if (thrower.side() == 1)
        zOrderChangeLeft(i);
    else
        zOrderChangeRight(i);
}

void CatchGame::zOrderChangeLeft(int i) {
    if (variant_.catching.goalZ != kKeepZ)
        right_.projectile(i).setZOrder(variant_.catching.goalZ);
}

void CatchGame::zOrderChangeRight(int i) {
    if (variant_.catching.goalZ != kKeepZ)
        left_.projectile(i).setZOrder(variant_.catching.goalZ);
}

void CatchGame::Ball_Animation_Left(int i, Vec2 point) {
    right_.catchEffect(i, point);
}

void CatchGame::Ball_Animation_Right(int i, Vec2 point) {
    left_.catchEffect(i, point);
}

void CatchGame::Bomb_Blast_Left(int i, Vec2 point) {
    right_.blast(i, point);
}

void CatchGame::Bomb_Blast_Right(int i, Vec2 point) {
    log("Bomb Blast Right");
    left_.blast(i, point);
}

void CatchGame::Appreciation_Sound() {
    // uniformInt stays below its argument, so the index cannot pass the last cheer.
    sound().playEffect(kCheers[engine::random().uniformInt(std::size(kCheers))]);
}

// ---- the end and the ways out ----

void CatchGame::GameOverAction() {
    // Comes before the pop-up opens, so that it cannot cut off a sound the pop-up starts.
    sound().stopAllEffects();
    popUp_.open(score_);
}

void CatchGame::Level_BackAction() {
    sound().playEffect("Play area Button.m4a");
    openScene("ChooseActivityView");
}

// Leads to the same scene as the on-screen button, but without its sound.
void CatchGame::onKeyBack() {
    openScene("ChooseActivityView");
}

// Moving only records the point. Catches are decided in onTouchesBegan, so dragging a finger
// across a ball does not catch it.
void CatchGame::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!touches.empty())
        lastTouch_ = director().convertToGL(touches.front()->locationInView());
}

void CatchGame::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (touches.empty())
        return;
    lastTouch_ = director().convertToGL(touches.front()->locationInView());
    log("%3.0f  ---  %3.0f", lastTouch_.x, lastTouch_.y);
}

// Until the tutorial ball is tapped this reports 60 seconds and countdown 3. The countdown reaches
// 0 a second before play starts, so 0 alone does not mean that the clock is running.
PlayerState CatchGame::playerState() const {
    return {{"score", std::int64_t{score_}},
            {"secondsLeft", std::int64_t{secondsLeft_}},
            {"countdown", std::int64_t{countdownStep_}},
            {"tutorialDone", tutorialDone_}};
}

}  // namespace tumblekin
