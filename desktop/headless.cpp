#include "desktop/headless.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "desktop/desktop_host.h"
#include "desktop/drawing.h"
#include "desktop/launch.h"
#include "desktop/script.h"
#include "desktop/script_runner.h"
#include "desktop/sdl_session.h"
#include "engine/engine.h"

namespace tumblekin::desktop {

namespace {

constexpr int kSurfaceWidth = 1024;
constexpr int kSurfaceHeight = 768;

// A fresh writable folder for one run, so no earlier run's settings leak into this one.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumblekin-run-XXXXXX");
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int runHeadless(const Options& options) {
    auto text = readFile(options.script);
    if (!text) {
        std::cerr << options.script.string() << ": cannot read the script" << std::endl;
        return 2;
    }
    script::ParsedScript parsed = script::parseScript(*text);
    if (parsed.error) {
        std::cerr << options.script.string() << ':' << parsed.error->line << ": "
                  << parsed.error->reason << std::endl;
        return 2;
    }

    SdlSession sdl(SDL_INIT_VIDEO, true);
    if (!sdl) {
        std::cerr << "tumblekin: cannot start SDL: " << sdl.error() << std::endl;
        return 1;
    }
    ScratchFolder scratch;
    std::filesystem::path writable = options.writable.value_or(scratch.path());
    std::error_code ec;
    std::filesystem::create_directories(writable, ec);

    std::string error;
    Drawing drawing = drawingOffscreen(options.renderer, kSurfaceWidth, kSurfaceHeight, &error);
    if (!drawing.renderer) {
        std::cerr << "tumblekin: " << error << std::endl;
        return 1;
    }
    engine::EngineConfig config;
    config.assetDir = options.assets;
    config.writableDir = writable;
    config.seed = options.seed.value_or(1);
    config.language = options.language;
    config.renderer = std::move(drawing.renderer);
    config.host = std::make_unique<DesktopHostBackend>(
        DesktopHostSettings{writable, options.hostMissing, &std::cout, nullptr, nullptr});
    config.echoLog = false;  // log lines are in the `events` output
    // Sound stays silent: handles are then the same on every machine, with or without a device.

    engine::Engine engine(std::move(config));
    LaunchSettings launch{options.trackingId};
    startGame(kSurfaceWidth, kSurfaceHeight, launch, options.banner);
    ScriptRunner runner(
        engine, RunnerSettings{options.script, options.out, launch, kSurfaceWidth, kSurfaceHeight},
        std::cout, std::cerr);
    return runner.run(parsed.commands);
}

}  // namespace tumblekin::desktop
