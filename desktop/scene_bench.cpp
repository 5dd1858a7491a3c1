#include "desktop/scene_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/shell/game_application.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/scenes.h"
#include "Classes/workouts/level_complete_screen.h"
#include "Classes/workouts/level_failed_screen.h"
#include "desktop/drawing.h"
#include "desktop/scratch_folder.h"
#include "desktop/sdl_session.h"
#include "engine/engine.h"
#include "engine/nodes/scene.h"

namespace tumblekin::desktop {

namespace {

constexpr float kStep = 1.0f / 60;
// Frames played before the timing: a scene's frame animations have shown their pictures by then.
constexpr int kLoadFrames = 90;
// The timed frames go in this many rounds; the best round's frame time is the scene's.
constexpr int kRounds = 3;
// The z-order the ended workout lays its result panel at.
constexpr int kResultZ = 700;

// A workout with its result panel laid over it, as it ends.
template <class Panel>
std::unique_ptr<engine::Scene> absWithPanel() {
    std::unique_ptr<engine::Scene> scene = makeScene("AbsView");
    scene->children().front()->addChild(Panel::create(), kResultZ);
    return scene;
}

// Every scene of the game's scene list, then the workouts' result panels.
std::vector<SceneEntry> benchedScenes() {
    std::vector<SceneEntry> scenes(sceneList().begin(), sceneList().end());
    scenes.push_back({"LevelCompleteScreen", &absWithPanel<LevelCompleteScreen>});
    scenes.push_back({"LevelFailedScreen", &absWithPanel<LevelFailedScreen>});
    return scenes;
}

const char* kindName(RendererKind kind) {
    return kind == RendererKind::Gles2 ? "gles2" : "sdl";
}

struct Figures {
    double msPerFrame = 0;
    std::size_t pictureBytes = 0;
    std::string drawnBy;  // the backend's own name ("opengl", "llvmpipe", ...)
};

// A window of the canvas at the scale, or an offscreen target when none opens.
class BenchWindow {
  public:
    BenchWindow(RendererKind kind, int scale) : kind_(kind), scale_(scale) {
        window_ = SDL_CreateWindow("Tumblekin scene bench", SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width(), height(), windowFlagsFor(kind));
        if (window_ == nullptr)
            std::cerr << "scene bench: no window (" << SDL_GetError() << "): drawing offscreen\n";
    }
    ~BenchWindow() {
        if (window_)
            SDL_DestroyWindow(window_);
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    int width() const { return static_cast<int>(kDesignCanvas.width) * scale_; }
    int height() const { return static_cast<int>(kDesignCanvas.height) * scale_; }
    // A renderer for one scene's engine (the window takes one at a time).
    Drawing drawing(std::string& error) const {
        if (window_)
            return drawingForWindow(window_, kind_, false, &error);
        return drawingOffscreen(kind_, width(), height(), &error);
    }

  private:
    RendererKind kind_;
    int scale_;
    SDL_Window* window_ = nullptr;
};

// One scene on a fresh engine: its pictures loaded, then `frames` frames timed.
std::optional<Figures> benchScene(const BenchWindow& window, const SceneEntry& scene,
                                  const Options& options, int scale,
                                  const std::filesystem::path& writable) {
    std::string error;
    Drawing drawing = window.drawing(error);
    if (!drawing.renderer) {
        std::cerr << "scene bench: cannot draw: " << error << "\n";
        return std::nullopt;
    }
    const std::string drawingName = drawing.name;
    engine::EngineConfig config;
    config.assetDir = options.assets;
    config.writableDir = writable;
    config.seed = options.seed.value_or(1);
    config.renderer = std::move(drawing.renderer);
    config.pictureScale = scale;
    config.echoLog = engine::LogEcho::None;
    config.keptEvents = 0;
    std::optional<Figures> figures;
    {
        engine::Engine engine(std::move(config));
        engine.director().setFrameSize(
            {static_cast<float>(window.width()), static_cast<float>(window.height())});
        engine.director().attachView();
        engine.director().setDesignResolution(kDesignCanvas, engine::ResolutionPolicy::ExactFit);
        resetGameState();
        health_value = kGaugeMost;  // a workout has health to spend
        engine.director().runWithScene(scene.make());
        auto frame = [&engine] {
            for (SDL_Event e; SDL_PollEvent(&e);) {
            }
            engine.director().step(kStep);
            engine.director().drawScene();
            engine.renderer()->finish();
        };
        for (int i = 0; i < kLoadFrames; ++i)
            frame();
        // The frames in rounds, the best round kept: what else the machine runs only slows.
        const int perRound = std::max(1, options.benchFrames / kRounds);
        double best = std::numeric_limits<double>::infinity();
        for (int round = 0; round < kRounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < perRound; ++i)
                frame();
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            best = std::min(best, spent.count() / perRound);
        }
        figures = Figures{best, engine.textures().bytesAlive(), drawingName};
    }
    return figures;
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

}  // namespace

int runSceneBench(const Options& options) {
    SdlSession sdl(SDL_INIT_VIDEO, !hasDisplay());
    if (!sdl) {
        std::cerr << "tumblekin: cannot start SDL: " << sdl.error() << std::endl;
        return 1;
    }
    const ScratchFolder writable("tumblekin-scenes");
    if (!writable)
        return 1;

    const std::vector<SceneEntry> scenes = benchedScenes();
    const std::vector<RendererKind> kinds{RendererKind::Sdl, RendererKind::Gles2};
    std::vector<int> scales{1, 2};
    if (options.scale)
        scales = {*options.scale};

    // Figures by scene, then by (renderer, scale).
    std::map<std::pair<RendererKind, int>, std::vector<Figures>> all;
    int status = 0;
    for (RendererKind kind : kinds) {
        for (int scale : scales) {
            BenchWindow window(kind, scale);
            std::vector<Figures>& column = all[{kind, scale}];
            for (const SceneEntry& scene : scenes) {
                std::optional<Figures> figures =
                    benchScene(window, scene, options, scale, writable.path());
                if (!figures) {
                    status = 1;
                    break;
                }
                column.push_back(*figures);
                std::printf("scene %.*s %s %dx: %.3f ms/frame, %.1f MB of pictures (%s)\n",
                            static_cast<int>(scene.name.size()), scene.name.data(), kindName(kind),
                            scale, figures->msPerFrame, megabytes(figures->pictureBytes),
                            figures->drawnBy.c_str());
                std::fflush(stdout);
            }
        }
    }
    if (status != 0)
        return status;

    // The table: a column of ms/frame for each renderer and scale, then the pictures' memory at
    // each scale (the same whatever draws them).
    std::printf("\n%-22s", "ms/frame, MB");
    for (const auto& [column, figures] : all)
        std::printf(" %6s %dx", kindName(column.first), column.second);
    for (int scale : scales)
        std::printf("   MB %dx", scale);
    std::printf("\n");
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        std::printf("%-22.*s", static_cast<int>(scenes[i].name.size()), scenes[i].name.data());
        for (const auto& [column, figures] : all)
            std::printf(" %9.2f", figures[i].msPerFrame);
        for (int scale : scales)
            std::printf(" %7.1f", megabytes(all[{kinds.front(), scale}][i].pictureBytes));
        std::printf("\n");
    }
    return 0;
}

}  // namespace tumblekin::desktop
