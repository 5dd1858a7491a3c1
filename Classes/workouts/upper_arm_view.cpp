/*
 * Binds the shared workout game to the UpperArmView row of the variant table and provides its
 * factories, one for the layer and one for a scene holding it.
 */
#include "Classes/workouts/upper_arm_view.h"

#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

UpperArmView::UpperArmView() : WorkoutScene(workoutVariant(WorkoutKind::UpperArmView)) {}

std::unique_ptr<engine::Scene> UpperArmView::scene() {
    return sceneHolding<UpperArmView>();
}

std::unique_ptr<UpperArmView> UpperArmView::create() {
    return engine::createNode<UpperArmView>();
}

}  // namespace tumblekin
