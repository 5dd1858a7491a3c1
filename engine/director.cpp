/*
 * Owns the running scene and moves it forward step by step. A host calls advance(), which turns
 * real time into fixed steps; step() swaps scenes, empties the graveyard, runs timers and actions
 * and may draw. Scene changes and removed nodes wait in pending_ and graveyard_ until the next
 * step, so callbacks do not destroy objects still in use.
 */
#include "engine/director.h"

#include "engine/engine.h"
#include "engine/nodes/scene.h"
#include "engine/render/draw_list.h"

namespace engine {

Director::Director(Engine& engine) : engine_(engine) {}

Director::~Director() {
    // A pending scene was never entered, so it goes without onExit; the running one leaves the
    // stage before it is destroyed.
    pending_.reset();
    if (running_ && running_->isRunning())
        running_->onExit();
    running_.reset();
    graveyard_.clear();
}

void Director::setDesignResolution(Size design, ResolutionPolicy) {
    design_ = design;
}

Size Director::winSize() const {
    // Until both design sides are positive the canvas equals the frame, and the conversions below
    // only flip y.
    return design_.width > 0 && design_.height > 0 ? design_ : frame_;
}

Vec2 Director::convertToGL(Vec2 view) const {
    const Size canvas = winSize();
    const float sx = frame_.width > 0 ? canvas.width / frame_.width : 1;
    const float sy = frame_.height > 0 ? canvas.height / frame_.height : 1;
    // With a 1024 x 768 frame and a 512 x 384 design, view (100, 100) becomes (50, 384 - 50) =
    // (50, 334).
    return {view.x * sx, canvas.height - view.y * sy};
}

Vec2 Director::convertToView(Vec2 gl) const {
    const Size canvas = winSize();
    const float sx = canvas.width > 0 ? frame_.width / canvas.width : 1;
    const float sy = canvas.height > 0 ? frame_.height / canvas.height : 1;
    return {gl.x * sx, (canvas.height - gl.y) * sy};
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    running_->onEnter();
    engine_.events().record("scene", {{"name", running_->children().empty()
                                                   ? running_->className()
                                                   : running_->children().front()->className()}});
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    // The last request before a step wins; an earlier one still waiting is destroyed without
    // having been entered.
    pending_ = std::move(scene);
}

void Director::destroyLater(std::unique_ptr<Node> node) {
    graveyard_.push_back(std::move(node));
}

void Director::applyPendingScene() {
    if (!pending_)
        return;
    // Emptying running_ lets runWithScene below start the new scene at once instead of queueing it
    // again.
    std::unique_ptr<Scene> old = std::move(running_);
    if (old && old->isRunning())
        old->onExit();
    old.reset();  // with every node, action and timer it owns
    // Taken out before onEnter runs, so a replacement requested there stays pending for the next
    // step.
    std::unique_ptr<Scene> next = std::move(pending_);
    runWithScene(std::move(next));
}

void Director::step(float dt) {
    applyPendingScene();
    graveyard_.clear();
    ++frames_;
    // A pause stops time, timers and actions, while scene changes, node destruction, the frame
    // count and drawing carry on.
    if (!paused_) {
        time_ += dt;
        engine_.scheduler().update(dt);
        engine_.actions().update(dt);
    }
    if (drawsEveryStep_)
        drawScene();
}

int Director::advance(double seconds) {
    const int steps = clock_.stepsFor(seconds);
    // Every step gets the same dt, so timers and actions do not depend on the host's frame rate.
    for (int i = 0; i < steps; ++i)
        step(static_cast<float>(FrameClock::kStep));
    return steps;
}

void Director::collectDrawList(DrawList& out) const {
    if (running_)
        running_->visit(out, Affine{});
}

void Director::drawScene() {
    Renderer* renderer = engine_.renderer();
    if (!renderer)
        return;
    DrawList list;
    collectDrawList(list);
    renderer->renderFrame(list, winSize());
}

void Director::restoreGraphics() {
    // The renderer first: copies let go after it has forgotten the dead context are not deleted
    // through the new one, whose objects may already have the same names.
    if (Renderer* renderer = engine_.renderer())
        renderer->invalidate();
    engine_.textures().releaseGpuCopies();
}

}  // namespace engine
