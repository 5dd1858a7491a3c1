#include "Classes/menus/choose_activity_view.h"

namespace tumblekin {

std::unique_ptr<engine::Scene> ChooseActivityView::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<ChooseActivityView> ChooseActivityView::create() {
    return engine::createNode<ChooseActivityView>();
}

}  // namespace tumblekin
