#pragma once
// SDL for the life of one run of the program. Headless runs use the dummy video driver, so
// nothing ever looks for a display, and leave SIGTERM and Ctrl-C alone: SDL would turn them into
// a quit event that no headless loop polls, so `timeout` or a person could not stop the run.

#include <cstdlib>
#include <string>

#include <SDL.h>

namespace tumblekin::desktop {

// Whether a window can be opened at all; without a display, SDL would fail to open one.
inline bool hasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

class SdlSession {
  public:
    SdlSession(Uint32 subsystems, bool headless) {
        if (headless) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        ok_ = SDL_Init(subsystems) == 0;
        if (!ok_)
            error_ = SDL_GetError();
    }
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

  private:
    bool ok_ = false;
    std::string error_;
};

}  // namespace tumblekin::desktop
