#include "desktop/sprite_bench.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

#include <unistd.h>

#include "desktop/sdl_session.h"
#include "engine/actions/actions.h"
#include "engine/backends/sdl/sdl_renderer.h"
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

struct BenchTarget {
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer;
};

BenchTarget openTarget() {
    BenchTarget target;
    target.window = SDL_CreateWindow("Tumblekin bench", SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, 1024, 768, 0);
    if (target.window)
        target.renderer = engine::sdl::SdlRenderer::forWindow(target.window, false);
    if (!target.renderer) {
        std::cerr << "bench: no window (" << SDL_GetError()
                  << "): drawing to the offscreen software surface" << std::endl;
        target.renderer = engine::sdl::SdlRenderer::offscreen(1024, 768);
    }
    return target;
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
    BenchTarget target = openTarget();
    if (!target.renderer) {
        std::cerr << "bench: cannot draw at all: " << SDL_GetError() << std::endl;
        return 1;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "tumblekin-bench-XXXXXX");
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    target.renderer->savePng(discImage(), std::filesystem::path(folder) / kSpriteFile);
    std::string rendererName = target.renderer->backendName();

    double msPerFrame = 0;
    {
        engine::EngineConfig config;
        config.assetDir = folder;
        config.writableDir = folder;
        config.seed = options.seed.value_or(1);
        config.renderer = std::move(target.renderer);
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
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < options.benchFrames; ++i)
            frame();
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        msPerFrame = spent.count() / options.benchFrames;
    }
    if (target.window)
        SDL_DestroyWindow(target.window);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    std::cerr << "bench: renderer " << rendererName << ", " << options.benchFrames << " frames"
              << std::endl;
    std::printf("bench N=%d: %.3f ms/frame\n", options.benchSprites, msPerFrame);
    return 0;
}

}  // namespace tumblekin::desktop
