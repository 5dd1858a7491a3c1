#include "Classes/menus/choose_work_out.h"

namespace tumblekin {

std::unique_ptr<engine::Scene> ChooseWorkOut::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<ChooseWorkOut> ChooseWorkOut::create() {
    return engine::createNode<ChooseWorkOut>();
}

}  // namespace tumblekin
