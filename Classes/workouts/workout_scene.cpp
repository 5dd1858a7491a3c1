/*
 * Runs the tapping game as a small state machine around pressFlag_: 1 to N are steps up the meter,
 * 0 is the base, and -1 to -N lie in the red zone. A tap raises the flag by one, while a release
 * starts Char_Reverse_Animation, which lowers it and then hands over to Reverse_RED_Action. Both
 * sides only record the outcome in repetitionCounter_; Workout_Counter_Action polls it and opens
 * the result panel. Health_Progress_Check separately watches the global health_value and ends play
 * with a collapse.
 */
#include "Classes/workouts/workout_scene.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "Classes/shell/game_state.h"
#include "Classes/shell/scenes.h"
#include "Classes/widgets/bounce.h"
#include "Classes/widgets/cheers.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "Classes/workouts/level_complete_screen.h"
#include "Classes/workouts/level_failed_screen.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"
#include "engine/services/log.h"

namespace tumblekin {

using namespace engine;

namespace {

constexpr const char* kHappyFace = "workout_white_round_happy.png";
constexpr const char* kSadFace = "workout_white_round_sad.png";
constexpr int kResultZ = 700;
// An upper limit only: the meter has at most 9 steps, and startRedZone unschedules the sinking
// timer well before 100 ticks.
constexpr unsigned kSinkRepeats = 100;

constexpr const char* kEncouragements[] = {
    "Buckle up now.m4a",           "Dont give up.m4a",
    "Give your best.m4a",          "You are a power house.m4a",
    "You have done a fab job.m4a",
};
constexpr const char* kRefusals[] = {"wrong.m4a", "No.m4a", "Refuse_2.m4a", "refusal.m4a"};

void runFrames(Sprite& character, std::vector<std::string> frames, float perFrame) {
    // An empty list is normal here: downFrames returns one when the workout has no down pictures,
    // and playCollapse does when the pose is already 1.
    if (frames.empty())
        return;
    character.runAction(Animate::create({std::move(frames), perFrame, 1}));
}

}  // namespace

// variant_ is kept as a reference, so the row must outlive the scene; workoutVariant returns rows
// of a static table.
WorkoutScene::WorkoutScene(const WorkoutVariant& variant)
    : ActivityLayer(variant.chrome), variant_(variant) {}

bool WorkoutScene::init() {
    if (!Layer::init())
        return false;
    chrome().begin();
    poseNumber_ = 1;
    // Remembered globally so that the result panel's replay button can find this workout again.
    selection_view = variant_.selectionView;
    BackgroundCreate();
    pressFlag_ = 0;
    character_ = addPicture(*this, numbered(variant_.upPicture, 1), {585, 334});
    popup_ = addPicture(*this, "workout_popup.png", variant_.popup);
    // Zero scale keeps the food popup out of sight until Health_Progress_Check grows it.
    popup_->setScale(0, 0);
    chrome().GaugeBarsCreate();
    ExerciseButtonCreate();
    counter_ = addPicture(*this, numbered("workout_counter_%d.png", kRepetitions), {50, 90});
    repetitionCounter_ = kRepetitions;
    // The two counters start equal, which is what allows the first climb to be counted.
    countedMark_ = kRepetitions;
    ProgressCreate();
    chrome().SettingButtonCreate();
    schedule(&WorkoutScene::Workout_Counter_Action, 0.5f);
    // The health check is registered apart from the outcome poll because it has to stop both
    // itself and that poll when the character collapses.
    schedule(&WorkoutScene::Health_Progress_Check);
    schedule(&WorkoutScene::Random_Sound_Call, 10.0f);
    chrome().MenuButtonCreate();
    return true;
}

void WorkoutScene::BackgroundCreate() {
    background_ = addPicture(*this, "main_bg.png", {512, 384});
}

void WorkoutScene::ExerciseButtonCreate() {
    const float scale = meanDesignFactor();
    ImageButton button =
        addPanelButton(*this, {"workout_up_btn.png", {201, 180}, 1001, 0, scale, scale},
                       [this](MenuItem*) { press_btn_Action(); });
    exerciseButton_ = button.item;
    exercisePanel_ = static_cast<MenuPanel*>(button.menu);
}

void WorkoutScene::ProgressCreate() {
    track_ = addPicture(*this, "workout_black_progress.png", {kMarkerX, kBaseY});
    marker_ = addPicture(*this, kHappyFace, {kMarkerX, kBaseY});
}

// ---- the tap ----

void WorkoutScene::press_btn_Action() {
    // The armed flag keeps repeated taps from stacking loops: the first tap starts the sound and
    // clears it, and stopPedalling or onExit sets it again.
    if (variant_.pedals && cycleSoundArmed_ == 1) {
        cycleSoundHandle_ = sound().playEffect("cycle.m4a", true);
        cycleSoundArmed_ = 0;
    }
    engine::log("press flag : %d", pressFlag_);
    // A new tap cancels any sinking still due; touchUp schedules it afresh.
    unschedule(&WorkoutScene::Char_Reverse_Animation);

    const float scale = meanDesignFactor();
    // A quick second tap would otherwise start a pulse on top of the one still running.
    exerciseButton_->stopAllActions();
    exerciseButton_->runAction(
        Sequence::create(EaseBackOut::create(ScaleTo::create(0.05f, 1.2f * scale)),
                         EaseBackOut::create(ScaleTo::create(0.001f, scale))));
    // Tells touchUp that this release follows a tap on the exercise button, not a touch elsewhere.
    releasePending_ = 1;

    // One step up from wherever the marker is; at the top a tap only re-sends it there.
    if (pressFlag_ < 0) {
        riseInRedZone();
    } else if (pressFlag_ < variant_.steps) {
        climbOneStep();
    }
    // Tested after the climb rather than as another branch, so the tap that reaches the top also
    // counts. Further taps at the top find countedMark_ one above the counter and count nothing
    // until arriveAtBase brings the two level again.
    if (pressFlag_ == variant_.steps) {
        if (repetitionCounter_ > 0 && countedMark_ == repetitionCounter_)
            countRepetition();
        moveMarker(0.2f, kTopY);
    }
}

// Reverse_RED_Action keeps ticking meanwhile, so taps have to outpace it. From -3 a tap aims at
// R(-2) and sets the flag to -2; from -1 it reaches 0, the base.
void WorkoutScene::riseInRedZone() {
    if (pressFlag_ == -variant_.steps)
        sound().stopAllEffects();
    moveMarker(0.2f, redTarget(pressFlag_ + 1));
    ++pressFlag_;
    if (pressFlag_ == 0)
        moveMarker(0.1f, kBaseY);
}

void WorkoutScene::climbOneStep() {
    // f is the step being left, and the tables are indexed differently: heights by the step
    // reached (f + 1), poses and pictures by f. In AbsView a tap at f = 3 moves the marker to U(4)
    // = 353 + 19 * 4 = 429, plays pictures 7 and 8 and sets the pose to 9.
    const int f = pressFlag_;
    marker_->setTexture(kHappyFace);
    std::vector<std::string> frames = upFrames(f);
    moveMarker(0.1f, variant_.up[static_cast<std::size_t>(f + 1)]);
    pressFlag_ = f + 1;
    poseNumber_ = variant_.poseAfterTap[static_cast<std::size_t>(f)];
    runFrames(*character_, std::move(frames), 0.01f);
}

void WorkoutScene::countRepetition() {
    Sound_Complete_Call();
    --repetitionCounter_;
    counter_->setTexture(numbered("workout_counter_%d.png", repetitionCounter_));
    counter_->stopAllActions();
    counter_->runAction(bounceTo(0.2f, 1.2f));
    // With 25 health a repetition leaves 15; with 15 it leaves 5 and the bar starts to pulse. At
    // 10 or below nothing is deducted, as Health_Progress_Check then takes over.
    if (health_value > 10) {
        health_value -= 10;
        GaugeBars& bars = chrome().bars();
        bars.health->stopAllActions();
        bars.health->runAction(ProgressTo::create(0.5f, health_value));
        if (health_value < 10)
            pulseForever(*bars.healthBackground, 1.2f);
    }
}

void WorkoutScene::touchUp(const Finger& /*finger*/) {
    // Ignores releases that no tap preceded; without this, any touch on the screen would restart
    // the sinking timer.
    if (releasePending_ != 1)
        return;
    releasePending_ = 0;
    unschedule(&WorkoutScene::Char_Reverse_Animation);
    schedule(&WorkoutScene::Char_Reverse_Animation, variant_.sinkInterval, kSinkRepeats, 0.5f);
}

// ---- sinking and the red zone ----

void WorkoutScene::Char_Reverse_Animation() {
    if (variant_.pedals)
        stopPedalling();
    // These are separate tests on purpose, so one tick can fall through all three. From step 1 the
    // flag goes to 0, arriveAtBase makes it -1, and startRedZone takes the first red step at once,
    // leaving it at -2.
    if (pressFlag_ >= 1)
        sinkOneStep();
    if (pressFlag_ == 0)
        arriveAtBase();
    if (pressFlag_ < 0)
        startRedZone();
}

// The height and pose tables are indexed by the step being left. In ChestView, sinking from 5
// moves the marker to D(5) = 356 + 21 * 5 = 461 and sets the flag to 4.
void WorkoutScene::sinkOneStep() {
    const int f = pressFlag_;
    std::vector<std::string> frames = downFrames(f);
    moveMarker(variant_.sinkMove, variant_.down[static_cast<std::size_t>(f)]);
    pressFlag_ = f - 1;
    const int pose = variant_.poseAfterSink[static_cast<std::size_t>(f)];
    if (pose != kPoseUnchanged)
        poseNumber_ = pose;
    runFrames(*character_, std::move(frames), variant_.downFrameTime);
}

void WorkoutScene::arriveAtBase() {
    // The mark follows the counter down once per counted repetition: one climb per count.
    if (countedMark_ - 1 == repetitionCounter_)
        --countedMark_;
    moveMarker(0.1f, kBaseY);
    marker_->setTexture(kSadFace);
    pressFlag_ = -1;
}

void WorkoutScene::startRedZone() {
    // From here the red zone's own timer drives the descent, so the sinking timer must stop. The
    // first red step is taken directly; the rest follow every 0.5 seconds.
    unschedule(&WorkoutScene::Char_Reverse_Animation);
    Reverse_RED_Action();
    // The timer may still be running from an earlier visit, since taps that lift the marker out do
    // not stop it.
    unschedule(&WorkoutScene::Reverse_RED_Action);
    schedule(&WorkoutScene::Reverse_RED_Action, 0.5f);
}

void WorkoutScene::Reverse_RED_Action() {
    // Uses the flag before lowering it. With N = 9, f = -8 aims at R(-8) = 353 - 152 = 201 and
    // sets -9; the next tick at -9 drops to kRedBottomY and marks the loss. The player thus has
    // one more interval to tap after the last table step.
    const int f = pressFlag_;
    if (f >= 0)
        return;  // lifted out by taps: wait until the marker is back in the zone
    if (f == -variant_.steps) {
        moveMarker(0.5f, kRedBottomY);
        repetitionCounter_ = kLost;
        unschedule(&WorkoutScene::Reverse_RED_Action);
        return;
    }
    if (f == variant_.refusalStep)
        Sound_Not_Complete_Call();
    moveMarker(0.5f, redTarget(f));
    pressFlag_ = f - 1;
}

// ---- the end ----

void WorkoutScene::Workout_Counter_Action() {
    // Polled every 0.5 seconds, so the panel can follow the deciding tap or tick by up to that
    // long. While repetitionCounter_ is 1 to 5 nothing happens.
    if (repetitionCounter_ == 0) {
        if (health_value > 10) {
            energy_value = std::min(energy_value + 5, kGaugeMost);
            showEnergy();
        }
        if (variant_.logsLevelComplete)
            engine::log("Level Complete : health_value : %f", health_value);
        endWorkout(true);
    } else if (repetitionCounter_ == kLost) {
        // Floors at zero: 12 becomes 2, while 10 or 7 becomes 0.
        energy_value = energy_value <= 10 ? 0 : energy_value - 10;
        showEnergy();
        engine::log("Level failed");
        endWorkout(false);
    }
}

void WorkoutScene::showEnergy() {
    GaugeBars& bars = chrome().bars();
    bars.energy->stopAllActions();
    bars.energy->runAction(ProgressTo::create(0.2f, energy_value));
}

// Timers and effects are stopped before the panel is added, so no later tick can decide a second
// outcome and the stop cannot cut off a sound belonging to the panel.
void WorkoutScene::endWorkout(bool won) {
    unschedule(&WorkoutScene::Workout_Counter_Action);
    unscheduleAllTimers();
    stopAllActions();
    sound().stopAllEffects();
    // The panel takes the back key from here; two takers would build two activity choosers.
    setKeypadEnabled(false);
    if (won) {
        addChild(LevelCompleteScreen::create(), kResultZ);
    } else {
        addChild(LevelFailedScreen::create(), kResultZ);
    }
}

void WorkoutScene::Health_Progress_Check() {
    // Above 10 the check does nothing. At 10 or below it runs the collapse once, because it
    // unschedules itself at the end.
    if (health_value > 10)
        return;
    playCollapse();
    exercisePanel_->setEnabled(false);
    exerciseButton_->setOpacity(150);

    // Any remainder up to 10 is dropped, so the global value agrees with the emptied bar.
    health_value = 0;
    GaugeBars& bars = chrome().bars();
    bars.health->stopAllActions();
    bars.health->runAction(ProgressTo::create(0.1f, 0));
    pulseForever(*bars.healthBackground, 1.1f);

    Vec2 f = designFactors();
    popup_->stopAllActions();
    popup_->runAction(ScaleTo::create(1.0f, 0.5f * f.x, 0.5f * f.y));

    stopAllActions();
    unschedule(&WorkoutScene::Health_Progress_Check);
    // With this poll stopped, a collapse leads to the food popup and no result panel is opened by
    // it.
    unschedule(&WorkoutScene::Workout_Counter_Action);
}

void WorkoutScene::playCollapse() {
    character_->stopAllActions();
    if (!variant_.downPicture)
        return;  // the cardio rider just stops
    std::vector<std::string> frames;
    // Plays the down pictures from the current pose back to 2: pose 4 gives 4, 3, 2, and pose 1
    // gives none. This is why poseNumber_ must follow every tap and sink.
    for (int n = poseNumber_; n >= 2; --n)
        frames.push_back(numbered(variant_.downPicture, n));
    runFrames(*character_, std::move(frames), 0.05f);
}

// ---- voices ----

void WorkoutScene::Random_Sound_Call() {
    if (health_value <= 10)
        return;
    // The modulus must equal the number of entries in kEncouragements.
    sound().playEffect(kEncouragements[random32() % 5]);
}

void WorkoutScene::Sound_Complete_Call() {
    playRandomCheer();
}

void WorkoutScene::Sound_Not_Complete_Call() {
    // The mask picks 0 to 3, which works because kRefusals has exactly four entries.
    sound().playEffect(kRefusals[random32() & 3]);
}

// Runs on each sinking tick of a pedalling workout and silences every effect, not just the loop,
// then arms the next tap to start the loop again.
void WorkoutScene::stopPedalling() {
    sound().stopAllEffects();
    sound().stopEffect(cycleSoundHandle_);
    cycleSoundArmed_ = 1;
}

void WorkoutScene::onExit() {
    // The pedalling loop belongs to this scene; it must not outlive it.
    if (variant_.pedals && cycleSoundArmed_ == 0) {
        sound().stopEffect(cycleSoundHandle_);
        cycleSoundArmed_ = 1;
    }
    Layer::onExit();
}

// ---- touches ----

void WorkoutScene::touchDown(const Finger& finger) {
    // The popup's box follows its scale, so it becomes a real target once the collapse has grown
    // it.
    if (popup_->boundingBox().containsPoint(finger.at)) {
        openScene("FoodSelectView");
    }
}

// ---- helpers ----

void WorkoutScene::moveMarker(float seconds, float y) {
    // Stopping the previous move first means the latest target wins, even when steps come faster
    // than their moves finish.
    marker_->stopAllActions();
    marker_->runAction(MoveTo::create(seconds, {kMarkerX, y}));
}

// Pictures for the climb from step f, numbered from 1: with two per step, f = 0 gives 1 and 2, and
// f = 3 gives 7 and 8.
std::vector<std::string> WorkoutScene::upFrames(int f) const {
    std::vector<std::string> frames;
    const int k = variant_.picturesPerStep;
    for (int n = k * f + 1; n <= k * f + k; ++n)
        frames.push_back(numbered(variant_.upPicture, n));
    return frames;
}

// The mirror of upFrames, counting down from step f: with two per step, f = 9 gives 18 and 17, and
// f = 1 gives 2 and 1.
std::vector<std::string> WorkoutScene::downFrames(int f) const {
    std::vector<std::string> frames;
    if (!variant_.downPicture)
        return frames;
    const int k = variant_.picturesPerStep;
    for (int n = k * f; n > k * f - k; --n)
        frames.push_back(numbered(variant_.downPicture, n));
    return frames;
}

float WorkoutScene::redTarget(int k) const {
    // Takes k as zero or negative. The base needs its own case because index 0 of the red table is
    // left at zero; k = -3 with 19-point steps reads index 3, which is 296.
    return k == 0 ? kBaseY : variant_.red[static_cast<std::size_t>(-k)];
}

}  // namespace tumblekin
