#include "desktop/sprite_bench.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "desktop/drawing.h"
#include "desktop/sdl_session.h"
#include "engine/actions/actions.h"
#include "engine/backends/gles2/png_codec.h"
#include "engine/engine.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin::desktop {

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kSpriteSize = 64;
constexpr const char* kSpriteFile = "bench_sprite.png";

// A soft disc, so rotation and translucency both show.
engine::Image discImage() {
    engine::Image image{kSpriteSize, kSpriteSize, {}};
    image.rgba.resize(kSpriteSize * kSpriteSize * 4);
    const float r = kSpriteSize / 2.0f;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            auto* p = &image.rgba[static_cast<std::size_t>(y * kSpriteSize + x) * 4];
            p[0] = static_cast<std::uint8_t>(255 * x / kSpriteSize);
            p[1] = 180;
            p[2] = static_cast<std::uint8_t>(255 * y / kSpriteSize);
            p[3] = d > 1 ? 0 : static_cast<std::uint8_t>(255 * (1 - d * d * 0.5f));
        }
    }
    return image;
}

std::unique_ptr<engine::Scene> benchScene(engine::Engine& e, int count) {
    using namespace engine;
    auto scene = Scene::create();
    Layer* layer = scene->addChild(Layer::create());
    for (int i = 0; i < count; ++i) {
        Sprite* s = layer->addChild(Sprite::create(kSpriteFile));
        s->setPosition(e.random().uniformReal(0, 1024), e.random().uniformReal(0, 768));
        s->setOpacity(160);
        float turn = 1.5f + static_cast<float>(i % 4) * 0.5f;
        s->runAction(RepeatForever::create(RotateBy::create(turn, 360)));
        s->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(1.0f, 1.5f), ScaleTo::create(1.0f, 0.5f))));
    }
    return scene;
}

// A 1024 x 768 window with the renderer, or an offscreen target when no window opens.
struct BenchTarget {
    SDL_Window* window = nullptr;
    Drawing drawing;
    ~BenchTarget() {
        drawing = {};  // the renderer and its context before their window
        if (window)
            SDL_DestroyWindow(window);
    }
};

std::unique_ptr<BenchTarget> openTarget(RendererKind kind) {
    auto target = std::make_unique<BenchTarget>();
    std::string error;
    target->window = SDL_CreateWindow("Tumblekin bench", SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, 1024, 768, windowFlagsFor(kind));
    if (target->window)
        target->drawing = drawingForWindow(target->window, kind, false, &error);
    if (!target->drawing.renderer) {
        std::cerr << "bench: no window (" << (target->window ? error : SDL_GetError())
                  << "): drawing offscreen" << std::endl;
        target->drawing = drawingOffscreen(kind, 1024, 768, &error);
    }
    if (!target->drawing.renderer) {
        std::cerr << "bench: cannot draw at all: " << error << std::endl;
        return nullptr;
    }
    return target;
}

// Processor time the whole program (every thread) has used so far, in milliseconds.
double processorMs() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(used.ru_utime) + ms(used.ru_stime);
}

struct FrameCost {
    double ms = 0;           // wall clock
    double processorMs = 0;  // all threads: steadier than the wall clock on a busy machine
};

// What a frame (one step and one drawing) of the bench scene costs with that renderer;
// nullopt when it cannot draw.
std::optional<FrameCost> measure(const Options& options, RendererKind kind,
                                 const std::filesystem::path& folder, std::string& rendererName) {
    std::unique_ptr<BenchTarget> target = openTarget(kind);
    if (!target)
        return std::nullopt;
    rendererName = target->drawing.name;
    engine::EngineConfig config;
    config.assetDir = folder;
    config.writableDir = folder;
    config.seed = options.seed.value_or(1);
    config.renderer = std::move(target->drawing.renderer);
    config.echoLog = false;
    engine::Engine engine(std::move(config));
    engine.director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
    engine.director().runWithScene(benchScene(engine, options.benchSprites));

    auto frame = [&engine] {
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        engine.director().step(1.0f / 60);
        engine.director().drawScene();
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    const double processorStart = processorMs();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < options.benchFrames; ++i)
        frame();
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return FrameCost{spent.count() / options.benchFrames,
                     (processorMs() - processorStart) / options.benchFrames};
}

const char* kindName(RendererKind kind) {
    return kind == RendererKind::Gles2 ? "gles2" : "sdl";
}

}  // namespace

int runSpriteBench(const Options& options) {
    // Without a display, SDL would fail to open a window; say so and bench offscreen.
    bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    SdlSession sdl(SDL_INIT_VIDEO, !display);
    if (!sdl) {
        std::cerr << "tumblekin: cannot start SDL: " << sdl.error() << std::endl;
        return 1;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "tumblekin-bench-XXXXXX");
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    engine::gles2::writePngFile(discImage(), std::filesystem::path(folder) / kSpriteFile);

    // The GLES2 renderer is measured against the default one in the same run.
    std::vector<RendererKind> kinds{RendererKind::Sdl};
    if (options.renderer == RendererKind::Gles2)
        kinds.push_back(RendererKind::Gles2);
    std::vector<double> figures;
    for (RendererKind kind : kinds) {
        std::string name;
        std::optional<FrameCost> cost = measure(options, kind, folder, name);
        if (!cost)
            break;
        figures.push_back(cost->ms);
        std::fprintf(stderr,
                     "bench: renderer %s (%s), %d frames, %.1f ms of processor time a frame\n",
                     kindName(kind), name.c_str(), options.benchFrames, cost->processorMs);
        std::printf("bench N=%d%s: %.3f ms/frame\n", options.benchSprites,
                    kind == RendererKind::Gles2 ? " gles2" : "", cost->ms);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (figures.size() != kinds.size())
        return 1;
    if (figures.size() == 2 && figures[0] > 0)
        std::printf("bench N=%d gles2/sdl: %.2f\n", options.benchSprites, figures[1] / figures[0]);
    return 0;
}

}  // namespace tumblekin::desktop
