#include "desktop/window_host.h"

#include <chrono>
#include <iostream>

#include "desktop/desktop_host.h"
#include "desktop/drawing.h"
#include "desktop/launch.h"
#include "desktop/sdl_session.h"
#include "desktop/stderr_capture.h"
#include "desktop/window_input.h"
#include "engine/backends/sdl/sdl_sound_backend.h"
#include "engine/engine.h"

namespace tumblekin::desktop {

namespace {

void runLoop(engine::Engine& engine, WindowInput& input, const bool& quit) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!quit) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_QUIT)
                return;
            input.handle(e);
            if (quit)
                return;
        }
        Clock::time_point now = Clock::now();
        engine.director().advance(std::chrono::duration<double>(now - last).count());
        last = now;
        if (input.minimised()) {
            SDL_Delay(16);
            continue;
        }
        engine.director().drawScene();
        // Without vsync the loop would spin: sleep until the next step is due.
        double idle = engine.director().untilNextStep();
        if (idle > 0.002)
            SDL_Delay(static_cast<Uint32>(idle * 1000.0) - 1);
    }
}

// Sound through the machine's device. The sound drivers' own complaints while it is looked for
// (nine lines of them on a machine with no sound card) are kept for --verbose; without a device
// the player reads one line.
std::unique_ptr<engine::sdl::SdlSoundBackend> openSound(bool verbose) {
    StderrCapture driverMessages;
    auto sound = std::make_unique<engine::sdl::SdlSoundBackend>();
    const std::string said = driverMessages.release();
    if (verbose)
        std::cerr << said;
    if (!sound->hasDevice()) {
        std::cerr << "no sound device: playing silently";
        if (verbose)
            std::cerr << " (" << sound->deviceFailure() << ")";
        std::cerr << std::endl;
    }
    return sound;
}

}  // namespace

int runWindow(const Options& options) {
    SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS, false);
    if (!sdl) {
        std::cerr << "tumblekin: cannot start SDL: " << sdl.error() << std::endl;
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(
        "Tumblekin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
        options.windowHeight, SDL_WINDOW_RESIZABLE | windowFlagsFor(options.renderer));
    if (window == nullptr) {
        std::cerr << "tumblekin: cannot open a window: " << SDL_GetError() << std::endl;
        return 1;
    }
    {
        std::string error;
        Drawing drawing = drawingForWindow(window, options.renderer, true, &error);
        if (!drawing.renderer) {
            std::cerr << "tumblekin: " << error << std::endl;
            SDL_DestroyWindow(window);
            return 1;
        }
        std::filesystem::path writable =
            options.writable.value_or(defaultWritableDir(processEnvironment()));
        std::error_code ec;
        std::filesystem::create_directories(writable, ec);
        if (ec)
            std::cerr << "tumblekin: cannot make " << writable << ": " << ec.message() << "\n";

        bool quit = false;
        // The host's calls are for a developer's eyes (--verbose); where a shared picture went
        // is for everybody's.
        DesktopHostSettings host{writable,
                                 options.hostMissing,
                                 options.verbose ? &std::cout : nullptr,
                                 [&quit] { quit = true; },
                                 [window](const std::string& title, const std::string& text) {
                                     SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION,
                                                              title.c_str(), text.c_str(), window);
                                 },
                                 &std::cout};
        engine::EngineConfig config;
        config.assetDir = options.assets;
        config.writableDir = writable;
        config.seed = options.seed.value_or(static_cast<std::uint32_t>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        config.language = options.language;
        config.renderer = std::move(drawing.renderer);
        config.sound = openSound(options.verbose);
        // The game's debug lines stay in the event stream; the terminal gets the warnings.
        config.echoLog = options.verbose ? engine::LogEcho::All : engine::LogEcho::Warnings;
        config.host = std::make_unique<DesktopHostBackend>(std::move(host));
        config.keptEvents = 0;  // the observer prints host calls; nobody reads the log back

        engine::Engine engine(std::move(config));
        WindowInput input(engine, window, options.scale);
        const engine::Size surface = input.surfaceSize();
        startGame(static_cast<int>(surface.width), static_cast<int>(surface.height),
                  LaunchSettings{options.trackingId}, options.banner);
        runLoop(engine, input, quit);
    }
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace tumblekin::desktop
