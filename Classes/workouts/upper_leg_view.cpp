/*
 * Binds the shared workout game to the UpperLegView row of the variant table and provides its
 * factories, one for the layer and one for a scene holding it.
 */
#include "Classes/workouts/upper_leg_view.h"

#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

UpperLegView::UpperLegView() : WorkoutScene(workoutVariant(WorkoutKind::UpperLegView)) {}

std::unique_ptr<engine::Scene> UpperLegView::scene() {
    return sceneHolding<UpperLegView>();
}

std::unique_ptr<UpperLegView> UpperLegView::create() {
    return engine::createNode<UpperLegView>();
}

}  // namespace tumblekin
