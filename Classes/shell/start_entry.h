#pragma once
// The library's start entry and the application's background and foreground, as every host
// (the Android glue, the desktop program, tests) calls them. They act on the current engine.

#include <string>

namespace tumblekin {

struct LaunchSettings {
    // The analytics tracking id, a configuration value the host supplies (empty: none set).
    std::string analyticsTrackingId;
};

// Called each time the host's rendering surface is created, with its size in pixels. The first
// call creates the application and runs the splash screen; later calls restore the graphics
// state and keep the running scene and the game variables.
void startEntry(int width, int height, const LaunchSettings& settings = {});
// The host went to the background (every touch still down is cancelled) / will come back to
// the foreground.
void enterBackground();
void enterForeground();

}  // namespace tumblekin
