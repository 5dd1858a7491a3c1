/*
 * Plays an engine by stepping its director in fixed frames and feeding touches to its dispatcher,
 * with no real clock or window. Images are found by walking the running scene in drawing order,
 * and tapImage joins the two: it finds a node, takes its centre and taps there through the
 * ordinary touch path.
 */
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
    // Rounding is needed, not truncation: kFrame as a float is slightly above 1/60, so 1 second
    // divides to just under 60 and would lose a frame. A wait of 0.008 s is 0.48 frames and
    // advances none.
    frames(static_cast<int>(std::lround(seconds / kFrame)));
}

namespace {
// The dispatcher stores view coordinates and Touch converts them back to the canvas when asked.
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
    // The touch is held for one step, so game code that runs per frame sees it down before it is
    // released.
    frames(1);
    up(canvas);
    frames(1);
}

void Simulator::back() {
    engine_.keys().back();
}

namespace {

// Depth-first in drawing order; the last match is the one drawn on top.
template <class Accept>
void findShown(Node& node, const std::string& image, const Accept& accept, Node*& found) {
    // A hidden node hides its whole subtree, so its children are not searched.
    if (!node.isVisible())
        return;
    const auto& kids = node.children();
    std::size_t i = 0;
    // Children with a negative z order are drawn before their parent, the rest after it. This
    // counts on children() being sorted: with children at -1, 0 and 2 the visit is -1, the node,
    // 0, 2, and a match at 2 wins.
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
        findShown(*kids[i], image, accept, found);
    if (auto* sprite = dynamic_cast<Sprite*>(&node);
        sprite && sprite->imageName() == image && accept(node)) {
        found = &node;
    }
    for (; i < kids.size(); ++i)
        findShown(*kids[i], image, accept, found);
}

}  // namespace

Node* Simulator::findImage(const std::string& image) const {
    Scene* scene = engine_.director().runningScene();
    if (!scene)
        return nullptr;
    Node* found = nullptr;
    findShown(
        *scene, image, [](const Node&) { return true; }, found);
    return found;
}

Node* Simulator::findImageOnScreen(const std::string& image) const {
    Scene* scene = engine_.director().runningScene();
    if (!scene)
        return nullptr;
    Size canvas = engine_.director().winSize();
    // Tested during the walk, not on its result, so a match on top but outside the canvas cannot
    // hide one below it that is on screen. The edges count as inside.
    auto onScreen = [canvas](const Node& node) {
        Vec2 c = centreOf(node);
        return c.x >= 0 && c.x <= canvas.width && c.y >= 0 && c.y <= canvas.height;
    };
    Node* found = nullptr;
    findShown(*scene, image, onScreen, found);
    return found;
}

Vec2 Simulator::centreOf(const Node& node) {
    return node.worldBoundingBox().center();
}

std::optional<Vec2> Simulator::imageCentre(const std::string& image) const {
    Node* node = findImageOnScreen(image);
    if (!node)
        return std::nullopt;
    return centreOf(*node);
}

// True means that a node was found and its centre tapped, not that it reacted: the dispatcher
// decides who receives the touch.
bool Simulator::tapImage(const std::string& image) {
    auto centre = imageCentre(image);
    if (!centre)
        return false;
    tap(*centre);
    return true;
}

}  // namespace engine
