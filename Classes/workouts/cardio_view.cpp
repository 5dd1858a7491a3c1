/*
 * Passes the CardioView variant to the shared workout at construction; scene() goes through
 * create() and leaves its scene empty on null.
 */
#include "Classes/workouts/cardio_view.h"

#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

CardioView::CardioView() : WorkoutScene(workoutVariant(WorkoutKind::CardioView)) {}

std::unique_ptr<engine::Scene> CardioView::scene() {
    return sceneHolding<CardioView>();
}

std::unique_ptr<CardioView> CardioView::create() {
    return engine::createNode<CardioView>();
}

}  // namespace tumblekin
