#pragma once
// The game's main loop on the browser's animation frames: each frame hands on the real time
// since the previous one (the director's clock turns it into steps and drops a long gap, when
// the tab was hidden or the machine slept).

#include <functional>

#include <emscripten/html5.h>

namespace tumblekin::web {

class MainLoop {
  public:
    using Frame = std::function<void(double seconds)>;

    // Calls `frame` on every animation frame from the next one on.
    void start(Frame frame);
    // No frame after the one running now.
    void stop() { stopped_ = true; }
    // The seconds since the previous frame's time stamp (negative: none yet; a clock that went
    // back: none).
    static double secondsSince(double previousMs, double nowMs);

  private:
    static EM_BOOL onAnimationFrame(double nowMs, void* self);
    Frame frame_;
    double previousMs_ = -1;
    bool stopped_ = false;
};

}  // namespace tumblekin::web
