#pragma once
// The game's main loop on the browser's animation frames: each frame runs one step of the real
// time since the previous frame. A longer gap (the tab was hidden, the machine slept) counts as
// one short step, so the game never races to catch up.

#include <functional>

#include <emscripten/html5.h>

namespace tumblekin::web {

class MainLoop {
  public:
    // The longest step one frame runs, in seconds.
    static constexpr double kLongestStep = 0.1;
    using Frame = std::function<void(double seconds)>;

    // Calls `frame` on every animation frame from the next one on.
    void start(Frame frame);
    // No frame after the one running now.
    void stop() { stopped_ = true; }
    // The seconds one frame steps, from the previous frame's time stamp (negative: none yet).
    static double stepFor(double previousMs, double nowMs);

  private:
    static EM_BOOL onAnimationFrame(double nowMs, void* self);
    Frame frame_;
    double previousMs_ = -1;
    bool stopped_ = false;
};

}  // namespace tumblekin::web
