#pragma once
// The chest workout: the shared workout game with this body part's table.

#include <memory>

#include "Classes/workouts/workout_scene.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class ChestView : public WorkoutScene {
  public:
    ChestView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<ChestView> create();
};

}  // namespace tumblekin
