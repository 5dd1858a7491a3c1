#include "Classes/workouts/lower_arm_view.h"

#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

LowerArmView::LowerArmView() : WorkoutScene(workoutVariant(WorkoutKind::LowerArmView)) {}

std::unique_ptr<engine::Scene> LowerArmView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<LowerArmView> LowerArmView::create() {
    return engine::createNode<LowerArmView>();
}

}  // namespace tumblekin
