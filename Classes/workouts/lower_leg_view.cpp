/*
 * Chooses the LowerLegView variant in the constructor, before the base class is built; scene()
 * holds the layer that create() makes, if there is one.
 */
#include "Classes/workouts/lower_leg_view.h"

#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

LowerLegView::LowerLegView() : WorkoutScene(workoutVariant(WorkoutKind::LowerLegView)) {}

std::unique_ptr<engine::Scene> LowerLegView::scene() {
    return sceneHolding<LowerLegView>();
}

std::unique_ptr<LowerLegView> LowerLegView::create() {
    return engine::createNode<LowerLegView>();
}

}  // namespace tumblekin
