#include "Classes/workouts/neck_view.h"

#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

NeckView::NeckView() : WorkoutScene(workoutVariant(WorkoutKind::NeckView)) {}

std::unique_ptr<engine::Scene> NeckView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<NeckView> NeckView::create() {
    return engine::createNode<NeckView>();
}

}  // namespace tumblekin
