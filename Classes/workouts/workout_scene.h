#pragma once
// The workout game that all eight body-part scenes play. The player taps the exercise button to
// lift a marker up a meter; when the taps stop it sinks back a step at a time and then on down a
// red zone. Each climb to the top after a return to the base counts a repetition and costs 10
// health; five win, the bottom of the red zone loses, and health at 10 or below collapses the
// character and offers the food chooser. Each scene class picks its row of the variant table.

#include <string>
#include <vector>

#include "Classes/widgets/activity_layer.h"
#include "Classes/widgets/menu_panel.h"
#include "Classes/workouts/workout_variant.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class WorkoutScene : public ActivityLayer {
  public:
    static constexpr int kRepetitions = 5;
    static constexpr int kLost = -2;
    static constexpr float kBaseY = 353;
    static constexpr float kTopY = 524;
    static constexpr float kRedBottomY = 184;
    static constexpr float kMarkerX = 53;

    explicit WorkoutScene(const WorkoutVariant& variant);
    bool init() override;

    void ProgressCreate();
    void press_btn_Action();
    void Char_Reverse_Animation();
    void Reverse_RED_Action();
    void Workout_Counter_Action();
    void Health_Progress_Check();
    void Random_Sound_Call();
    void Sound_Complete_Call();
    void Sound_Not_Complete_Call();

    void onExit() override;

  private:
    void touchDown(const Finger& finger) override;
    void touchUp(const Finger& finger) override;

    void BackgroundCreate();
    void ExerciseButtonCreate();
    void climbOneStep();
    void riseInRedZone();
    void countRepetition();
    void sinkOneStep();
    void arriveAtBase();
    void startRedZone();
    void endWorkout(bool won);
    void showEnergy();
    void stopPedalling();
    void moveMarker(float seconds, float y);
    void playCollapse();
    std::vector<std::string> upFrames(int f) const;
    std::vector<std::string> downFrames(int f) const;
    float redTarget(int k) const;  // R(k) for k = 0 .. -(N - 1); R(0) is the base

    const WorkoutVariant& variant_;

    engine::Sprite* background_ = nullptr;
    engine::Sprite* character_ = nullptr;
    engine::Sprite* popup_ = nullptr;
    engine::MenuItemImage* exerciseButton_ = nullptr;
    MenuPanel* exercisePanel_ = nullptr;
    engine::Sprite* track_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    engine::Sprite* counter_ = nullptr;

    int pressFlag_ = 0;
    int releasePending_ = 0;
    int poseNumber_ = 1;
    int repetitionCounter_ = kRepetitions;
    int countedMark_ = kRepetitions;
    int cycleSoundArmed_ = 1;
    unsigned cycleSoundHandle_ = 0;
};

}  // namespace tumblekin
