#pragma once
// The lower arm workout: the shared workout game with this body part's table.

#include <memory>

#include "Classes/workouts/workout_scene.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class LowerArmView : public WorkoutScene {
  public:
    LowerArmView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<LowerArmView> create();
};

}  // namespace tumblekin
