#include "engine/simulator.h"

#include <cmath>

#include "engine/nodes/node.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace engine {

void Simulator::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_.director().step(kFrame);
}

void Simulator::wait(double seconds) {
    frames(static_cast<int>(std::lround(seconds / kFrame)));
}

namespace {
TouchDispatcher::Point pointAt(Engine& engine, Vec2 canvas, int id) {
    return {id, engine.director().convertToView(canvas)};
}
}  // namespace

void Simulator::down(Vec2 canvas, int id) {
    engine_.touches().dispatch(TouchPhase::Began, {pointAt(engine_, canvas, id)});
}

void Simulator::move(Vec2 canvas, int id) {
    engine_.touches().dispatch(TouchPhase::Moved, {pointAt(engine_, canvas, id)});
}

void Simulator::up(Vec2 canvas, int id) {
    engine_.touches().dispatch(TouchPhase::Ended, {pointAt(engine_, canvas, id)});
}

void Simulator::cancel() {
    engine_.touches().cancelAll();
}

void Simulator::tap(Vec2 canvas) {
    down(canvas);
    frames(1);
    up(canvas);
    frames(1);
}

void Simulator::back() {
    engine_.keys().back();
}

namespace {

// Depth-first in drawing order; the last match is the one drawn on top.
void findShown(Node& node, const std::string& image, Node*& found) {
    if (!node.isVisible())
        return;
    const auto& kids = node.children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
        findShown(*kids[i], image, found);
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->imageName() == image)
        found = &node;
    for (; i < kids.size(); ++i)
        findShown(*kids[i], image, found);
}

}  // namespace

Node* Simulator::findImage(const std::string& image) const {
    Scene* scene = engine_.director().runningScene();
    if (!scene)
        return nullptr;
    Node* found = nullptr;
    findShown(*scene, image, found);
    return found;
}

std::optional<Vec2> Simulator::imageCentre(const std::string& image) const {
    Node* node = findImage(image);
    if (!node)
        return std::nullopt;
    return node->worldBoundingBox().center();
}

bool Simulator::tapImage(const std::string& image) {
    auto centre = imageCentre(image);
    if (!centre)
        return false;
    tap(*centre);
    return true;
}

}  // namespace engine
