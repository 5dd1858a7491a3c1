/*
 * Gives the shared workout its NeckView variant; scene() returns a scene even when create() yields
 * no layer to put in it.
 */
#include "Classes/workouts/neck_view.h"

#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

NeckView::NeckView() : WorkoutScene(workoutVariant(WorkoutKind::NeckView)) {}

std::unique_ptr<engine::Scene> NeckView::scene() {
    return sceneHolding<NeckView>();
}

std::unique_ptr<NeckView> NeckView::create() {
    return engine::createNode<NeckView>();
}

}  // namespace tumblekin
