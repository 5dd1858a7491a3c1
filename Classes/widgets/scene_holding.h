#pragma once
// The scene every screen runs in: a new scene holding one new layer of the screen's class,
// added first so that the scene reports the screen's name.

#include <memory>

#include "engine/nodes/scene.h"

namespace tumblekin {

template <class T>
std::unique_ptr<engine::Scene> sceneHolding() {
    auto scene = engine::Scene::create();
    if (auto layer = T::create())
        scene->addChild(std::move(layer));
    return scene;
}

}  // namespace tumblekin
