#include "Classes/workouts/abs_view.h"

#include "Classes/workouts/workout_variant.h"

namespace tumblekin {

AbsView::AbsView() : WorkoutScene(workoutVariant(WorkoutKind::AbsView)) {}

std::unique_ptr<engine::Scene> AbsView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<AbsView> AbsView::create() {
    return engine::createNode<AbsView>();
}

}  // namespace tumblekin
