#include "Classes/menus/sports_select_view.h"

namespace tumblekin {

std::unique_ptr<engine::Scene> SportsSelectView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<SportsSelectView> SportsSelectView::create() {
    return engine::createNode<SportsSelectView>();
}

}  // namespace tumblekin
