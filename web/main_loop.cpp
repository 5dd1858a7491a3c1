/*
 * Runs a stored callback on the browser's animation frames, handing it the seconds between time
 * stamps: 1000 then 1016 ms gives 0.016.
 */
#include "web/main_loop.h"

#include <algorithm>

namespace tumblekin::web {

void MainLoop::start(Frame frame) {
    frame_ = std::move(frame);
    emscripten_request_animation_frame_loop(onAnimationFrame, this);
}

double MainLoop::secondsSince(double previousMs, double nowMs) {
    if (previousMs < 0)
        return 0;
    return std::max((nowMs - previousMs) / 1000.0, 0.0);
}

EM_BOOL MainLoop::onAnimationFrame(double nowMs, void* self) {
    auto* loop = static_cast<MainLoop*>(self);
    double seconds = secondsSince(loop->previousMs_, nowMs);
    loop->previousMs_ = nowMs;
    loop->frame_(seconds);
    // Read after the callback, so a stop() made inside it ends the loop at once.
    return loop->stopped_ ? EM_FALSE : EM_TRUE;
}

}  // namespace tumblekin::web
