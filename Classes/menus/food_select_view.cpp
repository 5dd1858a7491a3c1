#include "Classes/menus/food_select_view.h"

namespace tumblekin {

std::unique_ptr<engine::Scene> FoodSelectView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<FoodSelectView> FoodSelectView::create() {
    return engine::createNode<FoodSelectView>();
}

}  // namespace tumblekin
