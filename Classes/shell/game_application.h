#pragma once
// The application object the engine drives: it launches the game on the splash screen and
// quiets the game while the host is in the background. The start entry makes the one instance.

#include <utility>

#include "Classes/shell/start_entry.h"
#include "engine/application.h"
#include "engine/math.h"

namespace tumblekin {

// The game's design canvas in points: the hosts stretch it to their surfaces and pick the
// pictures' scale from how far.
inline constexpr engine::Size kDesignCanvas{1024, 768};

class GameApplication : public engine::Application {
  public:
    explicit GameApplication(LaunchSettings settings) : settings_(std::move(settings)) {}

    // Announces the analytics tracker, resets the two banner keys, fixes the 1024 x 768 canvas
    // and runs the splash screen.
    bool applicationDidFinishLaunching() override;
    // Stops animations and timers; silences the game when the sound is on.
    void applicationDidEnterBackground() override;
    // Starts them again; brings the sound back to full volume when it is on.
    void applicationWillEnterForeground() override;

    // Asks the host's activity base class for an interstitial advertisement. Static because the
    // application keeps no game state: scenes call it before or without a launch too.
    static void ShowFullScreenAd();

  private:
    LaunchSettings settings_;  // what the host configured, read once at launch
};

}  // namespace tumblekin
