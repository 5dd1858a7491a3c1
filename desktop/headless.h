#pragma once
// `tumblekin --headless --script FILE`: the game started as the host starts it, on an offscreen
// software surface of 1024 x 768 (2048 x 1536 with the 2x pictures, --scale 2), played by a
// script in simulated time.
//
// Exit status: 0 when every command ran and every expectation held; 1 when one failed (the
// message, with its line number, goes to standard error); 2 when the script does not parse
// (nothing is run). JSON lines go to standard output.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "desktop/options.h"
#include "desktop/scratch_folder.h"
#include "desktop/script_runner.h"
#include "desktop/sdl_session.h"
#include "engine/engine.h"

namespace tumblekin::desktop {

int runHeadless(const Options& options);

// The game started headless, as the script runner and the monkey play it: SDL on the dummy
// driver, the offscreen surface, a fresh writable folder unless one is given, the desktop host
// writing its lines to `hostOut`, silent sound, and the start entry called once.
class HeadlessGame {
  public:
    // The surface at picture scale 1; at 2 it has twice the pixels each way.
    static constexpr int kSurfaceWidth = 1024;
    static constexpr int kSurfaceHeight = 768;

    // The events a script may read back with `events`: those since the last read, up to this
    // many (the log then lets the oldest go and the report says how many).
    static constexpr std::size_t kScriptKeptEvents = 50000;

    // Null, with the reason in `error`, when SDL or the surface cannot be had. The event log
    // keeps `keptEvents` for its readers.
    static std::unique_ptr<HeadlessGame> start(const Options& options, std::ostream& hostOut,
                                               std::string& error,
                                               std::size_t keptEvents = kScriptKeptEvents);
    ~HeadlessGame();
    engine::Engine& engine() { return *engine_; }
    // What a script runner over this game needs; `scriptName` is for its messages.
    RunnerSettings runnerSettings(const std::filesystem::path& scriptName) const;

  private:
    explicit HeadlessGame(const Options& options);
    SdlSession sdl_;
    ScratchFolder scratch_;  // removed with the game; none when --writable was given
    LaunchSettings launch_;
    std::filesystem::path out_;
    int scale_;
    int surfaceWidth_, surfaceHeight_;
    std::shared_ptr<void>
        drawingContext_;  // the GL context, when there is one: outlives the engine
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tumblekin::desktop
