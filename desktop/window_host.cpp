#include "desktop/window_host.h"

#include <chrono>
#include <iostream>
#include <map>
#include <optional>

#include "Classes/shell/game_application.h"
#include "desktop/desktop_host.h"
#include "desktop/drawing.h"
#include "desktop/launch.h"
#include "desktop/sdl_session.h"
#include "engine/backends/sdl/sdl_sound_backend.h"
#include "engine/engine.h"
#include "engine/resources/picture_scale.h"

namespace tumblekin::desktop {

namespace {

constexpr double kStep = 1.0 / 60.0;
// Steps run at most per drawn frame; a longer stall is dropped rather than caught up.
constexpr int kMaxCatchUp = 5;

// The picture scale for the window: the one asked for, else the one its pixels call for (the
// canvas drawn at more than 1.25 pixels a point gets the 2x pictures).
int pictureScaleFor(SDL_Window* window, std::optional<int> forced) {
    if (forced)
        return *forced;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return engine::pictureScaleFor(std::min(static_cast<float>(w) / kDesignCanvas.width,
                                            static_cast<float>(h) / kDesignCanvas.height));
}

// Turns SDL's input and window events into what the host hands the game.
class WindowInput {
  public:
    WindowInput(engine::Engine& engine, SDL_Window* window, std::optional<int> scale)
        : engine_(engine), window_(window), forcedScale_(scale) {}

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                touch(mouseDown_ ? engine::TouchPhase::Began : engine::TouchPhase::Ended, 0,
                      {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                    break;
                touch(engine::TouchPhase::Moved, 0,
                      {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                finger(e.tfinger, e.type);
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat == 0 && isBackKey(e.key.keysym.sym))
                    engine_.keys().back();
                break;
            case SDL_WINDOWEVENT:
                window(e.window.event);
                break;
            default:
                break;
        }
    }

    bool minimised() const { return minimised_; }

  private:
    static bool isBackKey(SDL_Keycode key) {
        return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
    }

    void touch(engine::TouchPhase phase, int id, engine::Vec2 view) {
        engine_.touches().dispatch(phase, {{id, view}});
    }

    void finger(const SDL_TouchFingerEvent& f, Uint32 type) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        engine::Vec2 view{f.x * static_cast<float>(w), f.y * static_cast<float>(h)};
        if (type == SDL_FINGERDOWN)
            fingers_[f.fingerId] = nextFinger_++;
        auto found = fingers_.find(f.fingerId);
        if (found == fingers_.end())
            return;
        int id = found->second;  // ids from 1: 0 is the mouse
        if (type == SDL_FINGERDOWN)
            touch(engine::TouchPhase::Began, id, view);
        if (type == SDL_FINGERMOTION)
            touch(engine::TouchPhase::Moved, id, view);
        if (type == SDL_FINGERUP) {
            touch(engine::TouchPhase::Ended, id, view);
            fingers_.erase(found);
        }
    }

    void window(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int w = 0, h = 0;
                SDL_GetWindowSize(window_, &w, &h);
                engine_.director().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
                // The drawable may have more pixels than the window has points.
                SDL_GL_GetDrawableSize(window_, &w, &h);
                if (auto* r = engine_.renderer())
                    r->setSurfaceSize(w, h);
                engine_.textures().setPictureScale(pictureScaleFor(window_, forcedScale_));
                break;
            }
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised_ = true;
                toBackground();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                toBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                minimised_ = minimised_ && event != SDL_WINDOWEVENT_RESTORED;
                toForeground();
                break;
            default:
                break;
        }
    }

    // Minimising also takes the focus away: the flag keeps the game from hearing it twice.
    void toBackground() {
        if (background_)
            return;
        background_ = true;
        mouseDown_ = false;
        fingers_.clear();
        engine_.touches().cancelAll();
        enterBackground();
    }
    void toForeground() {
        if (!background_)
            return;
        background_ = false;
        enterForeground();
    }

    engine::Engine& engine_;
    SDL_Window* window_;
    std::optional<int> forcedScale_;
    bool mouseDown_ = false;
    bool background_ = false;
    bool minimised_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

void runLoop(engine::Engine& engine, SDL_Window* window, std::optional<int> scale,
             const bool& quit) {
    WindowInput input(engine, window, scale);
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double pending = 0;
    while (!quit) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_QUIT)
                return;
            input.handle(e);
            if (quit)
                return;
        }
        Clock::time_point now = Clock::now();
        pending += std::chrono::duration<double>(now - last).count();
        last = now;
        int steps = 0;
        while (pending >= kStep && steps < kMaxCatchUp) {
            engine.director().step(static_cast<float>(kStep));
            pending -= kStep;
            ++steps;
        }
        if (steps == kMaxCatchUp)
            pending = 0;
        if (input.minimised()) {
            SDL_Delay(16);
            continue;
        }
        engine.director().drawScene();
        // Without vsync the loop would spin: sleep until the next step is due.
        double idle = kStep - pending;
        if (idle > 0.002)
            SDL_Delay(static_cast<Uint32>(idle * 1000.0) - 1);
    }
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
        DesktopHostSettings host{writable, options.hostMissing, &std::cout,
                                 [&quit] { quit = true; },
                                 [window](const std::string& title, const std::string& text) {
                                     SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION,
                                                              title.c_str(), text.c_str(), window);
                                 }};
        engine::EngineConfig config;
        config.assetDir = options.assets;
        config.writableDir = writable;
        config.seed = options.seed.value_or(static_cast<std::uint32_t>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        config.language = options.language;
        config.renderer = std::move(drawing.renderer);
        config.pictureScale = pictureScaleFor(window, options.scale);
        config.sound = std::make_unique<engine::sdl::SdlSoundBackend>();
        config.host = std::make_unique<DesktopHostBackend>(std::move(host));
        config.keptEvents = 0;  // the observer prints host calls; nobody reads the log back

        engine::Engine engine(std::move(config));
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        startGame(w, h, LaunchSettings{options.trackingId}, options.banner);
        runLoop(engine, window, options.scale, quit);
    }
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace tumblekin::desktop
