#pragma once
// The abs workout: the shared workout game with this body part's table.

#include <memory>

#include "Classes/workouts/workout_scene.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class AbsView : public WorkoutScene {
  public:
    AbsView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<AbsView> create();
};

}  // namespace tumblekin
