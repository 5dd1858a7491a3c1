#include "Classes/workouts/chest_view.h"

#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

ChestView::ChestView() : WorkoutScene(workoutVariant(WorkoutKind::ChestView)) {}

std::unique_ptr<engine::Scene> ChestView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<ChestView> ChestView::create() {
    return engine::createNode<ChestView>();
}

}  // namespace tumblekin
