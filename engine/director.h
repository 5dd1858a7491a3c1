#pragma once
// Runs one scene at a time and the main loop.
//
// One main-loop step, in this order:
//   1. a scene replacement asked for since the last step takes effect (the old scene leaves the
//      stage and is destroyed with all its nodes, actions and timers); nodes removed since the
//      last step are destroyed;
//   2. timers;
//   3. actions;
//   4. drawing, when a renderer is attached and drawing is on.
// Touches and the back key come from the host between steps.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/math.h"

namespace engine {

class Engine;
class Node;
class Scene;
class DrawList;

enum class ResolutionPolicy { ExactFit };

class Director {
  public:
    explicit Director(Engine& engine);
    ~Director();

    // ---- the view ----
    bool hasView() const { return viewAttached_; }
    void attachView() { viewAttached_ = true; }
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    // Exact fit: the canvas is stretched to the surface, x and y independently.
    void setDesignResolution(Size design, ResolutionPolicy policy);
    // The canvas size that scene code sees (the design size once it is set).
    Size winSize() const;
    // View (surface pixels, origin top left) to canvas (design points, origin bottom left).
    Vec2 convertToGL(Vec2 view) const;
    Vec2 convertToView(Vec2 gl) const;

    // ---- scenes ----
    void runWithScene(std::unique_ptr<Scene> scene);
    // Replaces the running scene at the start of the next step (safe from any call-back).
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* runningScene() const { return running_.get(); }
    bool hasPendingScene() const { return pending_ != nullptr; }
    // Keeps a removed node until the next step, so code that is still running can finish.
    void destroyLater(std::unique_ptr<Node> node);

    // ---- time ----
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // One main-loop step of dt seconds.
    void step(float dt);
    // A host's frame after `seconds` of real time: the steps of 1/60 s that are due (FrameClock:
    // at most five; a longer stall is dropped). Returns how many ran.
    int advance(double seconds);
    // The real time until the next step is due, for a host that sleeps between frames.
    double untilNextStep() const { return clock_.untilNextStep(); }
    double time() const { return time_; }
    std::size_t frameCount() const { return frames_; }
    // Draws the running scene to the renderer, if there is one.
    void drawScene();
    // Whether step() draws (windows do; headless runs draw only for screenshots).
    void setDrawsEveryStep(bool draws) { drawsEveryStep_ = draws; }
    // The running scene as a draw list.
    void collectDrawList(DrawList& out) const;

    // ---- graphics state ----
    // The rendering context was lost and made again: textures are reloaded by name on use.
    void restoreGraphics();

  private:
    void applyPendingScene();
    Engine& engine_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    Size frame_{1024, 768};
    Size design_{0, 0};
    bool viewAttached_ = false;
    bool paused_ = false;
    bool drawsEveryStep_ = false;
    double time_ = 0;
    std::size_t frames_ = 0;
    FrameClock clock_;
};

}  // namespace engine
