#pragma once
// The upper arm workout: the shared workout game with this body part's table.

#include <memory>

#include "Classes/workouts/workout_scene.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class UpperArmView : public WorkoutScene {
  public:
    UpperArmView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<UpperArmView> create();
};

}  // namespace tumblekin
