#pragma once
// The cardio workout (pedalling): the shared workout game with this body part's table.

#include <memory>

#include "Classes/workouts/workout_scene.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class CardioView : public WorkoutScene {
  public:
    CardioView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<CardioView> create();
};

}  // namespace tumblekin
