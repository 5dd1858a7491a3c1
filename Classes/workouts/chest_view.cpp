/*
 * Selects the ChestView variant for the base class, which runs the workout; scene() puts the layer
 * from create() into a new scene.
 */
#include "Classes/workouts/chest_view.h"

#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

ChestView::ChestView() : WorkoutScene(workoutVariant(WorkoutKind::ChestView)) {}

std::unique_ptr<engine::Scene> ChestView::scene() {
    return sceneHolding<ChestView>();
}

std::unique_ptr<ChestView> ChestView::create() {
    return engine::createNode<ChestView>();
}

}  // namespace tumblekin
