#include "Classes/workouts/upper_arm_view.h"

#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

UpperArmView::UpperArmView() : WorkoutScene(workoutVariant(WorkoutKind::UpperArmView)) {}

std::unique_ptr<engine::Scene> UpperArmView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<UpperArmView> UpperArmView::create() {
    return engine::createNode<UpperArmView>();
}

}  // namespace tumblekin
