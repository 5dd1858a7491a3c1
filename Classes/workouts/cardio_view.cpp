#include "Classes/workouts/cardio_view.h"

#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

CardioView::CardioView() : WorkoutScene(workoutVariant(WorkoutKind::CardioView)) {}

std::unique_ptr<engine::Scene> CardioView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<CardioView> CardioView::create() {
    return engine::createNode<CardioView>();
}

}  // namespace tumblekin
