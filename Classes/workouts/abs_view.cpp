/*
 * Sets up the shared workout with the AbsView variant; scene() wraps a layer from create(), or
 * stays empty if that gives null.
 */
#include "Classes/workouts/abs_view.h"

#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

AbsView::AbsView() : WorkoutScene(workoutVariant(WorkoutKind::AbsView)) {}

std::unique_ptr<engine::Scene> AbsView::scene() {
    return sceneHolding<AbsView>();
}

std::unique_ptr<AbsView> AbsView::create() {
    return engine::createNode<AbsView>();
}

}  // namespace tumblekin
