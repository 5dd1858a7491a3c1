/*
 * Plays a script against the game without a window and turns the outcome into an exit status.
 * runHeadless reads and parses the script before it starts anything, so a bad script never brings
 * up SDL or the engine. HeadlessGame::start then builds in a fixed order: SDL, the writable
 * folder, the offscreen drawing, the engine, the start entry. The finished game lends its engine
 * and settings to a ScriptRunner, whose result becomes the exit status.
 */
#include "desktop/headless.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "desktop/desktop_host.h"
#include "desktop/drawing.h"
#include "desktop/launch.h"
#include "desktop/script.h"

namespace tumblekin::desktop {

namespace {

// Why a script could not be read, in the words of someone who typed its name.
std::string whyUnreadable(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return "there is no such file";
    if (std::filesystem::is_directory(file, ec))
        return "it is a folder";
    return "it cannot be opened";
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing and sets failbit on `text`, but str() still gives "", so the
    // caller gets an empty script rather than nullopt.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Members initialise in declaration order, so scale_ must stay declared before the two sizes
// computed from it; scale 2 gives 2048 x 1536.
HeadlessGame::HeadlessGame(const Options& options)
    : sdl_(SDL_INIT_VIDEO, true),
      launch_{options.trackingId},
      out_(options.out),
      scale_(options.scale.value_or(1)),
      surfaceWidth_(kSurfaceWidth * scale_),
      surfaceHeight_(kSurfaceHeight * scale_) {}

HeadlessGame::~HeadlessGame() {
    engine_.reset();  // before its writable folder goes
}

std::unique_ptr<HeadlessGame> HeadlessGame::start(const Options& options, std::ostream& hostOut,
                                                  std::string& error, std::size_t keptEvents) {
    std::unique_ptr<HeadlessGame> game(new HeadlessGame(options));
    if (!game->sdl_) {
        error = "cannot start SDL: " + game->sdl_.error();
        return nullptr;
    }
    std::filesystem::path writable;
    if (options.writable) {
        writable = *options.writable;
    } else {
        // Held in a member, not a local, so the folder lasts as long as the game that writes into
        // it.
        game->scratch_ = ScratchFolder("tumblekin-run");
        writable = game->scratch_.path();
    }
    std::error_code ec;
    std::filesystem::create_directories(writable, ec);

    Drawing drawing =
        drawingOffscreen(options.renderer, game->surfaceWidth_, game->surfaceHeight_, &error);
    if (!drawing.renderer)
        return nullptr;
    // `drawing` ends with this function, so the context moves into the game's keeping before the
    // engine takes the renderer.
    game->drawingContext_ = drawing.context;
    engine::EngineConfig config;
    config.assetDir = options.assets;
    config.writableDir = writable;
    // Without a given seed each run uses 1, so a script meets the same seed every time.
    config.seed = options.seed.value_or(1);
    config.language = options.language;
    config.renderer = std::move(drawing.renderer);
    config.pictureScale = game->scale_;
    config.host = std::make_unique<DesktopHostBackend>(
        DesktopHostSettings{writable, options.hostMissing, &hostOut, nullptr, nullptr});
    config.echoLog = engine::LogEcho::None;  // log lines are in the `events` output
    config.keptEvents = keptEvents;
    // Sound stays silent: handles are then the same on every machine, with or without a device.

    game->engine_ = std::make_unique<engine::Engine>(std::move(config));
    startGame(game->surfaceWidth_, game->surfaceHeight_, game->launch_, options.banner);
    return game;
}

RunnerSettings HeadlessGame::runnerSettings(const std::filesystem::path& scriptName) const {
    return RunnerSettings{scriptName, out_, launch_, surfaceWidth_, surfaceHeight_};
}

int runHeadless(const Options& options) {
    auto text = readFile(options.script);
    if (!text) {
        std::cerr << options.script.string()
                  << ": cannot read the script: " << whyUnreadable(options.script) << std::endl;
        return 2;
    }
    script::ParsedScript parsed = script::parseScript(*text);
    if (parsed.error) {
        std::cerr << options.script.string() << ':' << parsed.error->line << ": "
                  << parsed.error->reason << std::endl;
        return 2;
    }
    std::string error;
    auto game = HeadlessGame::start(options, std::cout, error);
    if (!game) {
        std::cerr << "tumblekin: " << error << std::endl;
        return 1;
    }
    // Declared after `game`, so the runner is destroyed before the engine it refers to.
    ScriptRunner runner(game->engine(), game->runnerSettings(options.script), std::cout, std::cerr);
    return runner.run(parsed.commands);
}

}  // namespace tumblekin::desktop
