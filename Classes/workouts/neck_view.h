#pragma once
// The neck workout: the shared workout game with this body part's table.

#include <memory>

#include "Classes/workouts/workout_scene.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class NeckView : public WorkoutScene {
  public:
    NeckView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<NeckView> create();
};

}  // namespace tumblekin
