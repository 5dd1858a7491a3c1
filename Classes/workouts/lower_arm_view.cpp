/*
 * Binds the shared workout to the LowerArmView variant when constructed; scene() relies on
 * create() for its layer and returns an empty scene without one.
 */
#include "Classes/workouts/lower_arm_view.h"

#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

LowerArmView::LowerArmView() : WorkoutScene(workoutVariant(WorkoutKind::LowerArmView)) {}

std::unique_ptr<engine::Scene> LowerArmView::scene() {
    return sceneHolding<LowerArmView>();
}

std::unique_ptr<LowerArmView> LowerArmView::create() {
    return engine::createNode<LowerArmView>();
}

}  // namespace tumblekin
