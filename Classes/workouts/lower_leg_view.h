#pragma once
// The lower leg workout: the shared workout game with this body part's table.

#include <memory>

#include "Classes/workouts/workout_scene.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class LowerLegView : public WorkoutScene {
  public:
    LowerLegView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<LowerLegView> create();
};

}  // namespace tumblekin
