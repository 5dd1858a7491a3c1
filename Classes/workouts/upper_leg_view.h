#pragma once
// The upper leg workout: the shared workout game with this body part's table.

#include <memory>

#include "Classes/workouts/workout_scene.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class UpperLegView : public WorkoutScene {
  public:
    UpperLegView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<UpperLegView> create();
};

}  // namespace tumblekin
