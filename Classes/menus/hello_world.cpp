#include "Classes/menus/hello_world.h"

namespace tumblekin {

std::unique_ptr<engine::Scene> HelloWorld::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<HelloWorld> HelloWorld::create() {
    return engine::createNode<HelloWorld>();
}

}  // namespace tumblekin
