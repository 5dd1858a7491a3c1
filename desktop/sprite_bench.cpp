#include "desktop/sprite_bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <vector>

#include <unistd.h>

#include <SDL_image.h>

#include "desktop/bare_sprite_loop.h"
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

constexpr int kRounds = 5;

// Sprites turn once in 1.5, 2, 2.5 or 3 s.
float turnSeconds(int i) {
    return 1.5f + static_cast<float>(i % 4) * 0.5f;
}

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
        s->runAction(RepeatForever::create(RotateBy::create(turnSeconds(i), 360)));
        s->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(1.0f, 1.5f), ScaleTo::create(1.0f, 0.5f))));
    }
    return scene;
}

// Where the engine put each sprite, and how fast each turns.
std::vector<BenchSprite> benchSprites(engine::Engine& e) {
    std::vector<BenchSprite> sprites;
    engine::Scene* scene = e.director().runningScene();
    if (scene == nullptr || scene->children().empty())
        return sprites;
    const auto& nodes = scene->children().front()->children();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        sprites.push_back({nodes[i]->position(), turnSeconds(static_cast<int>(i))});
    return sprites;
}

// The bench picture as a plain SDL texture, sampled as the engine samples its own.
SDL_Texture* bareTexture(SDL_Renderer* renderer, const std::string& rendererName,
                         const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureScaleMode(
            texture, rendererName == "software" ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return texture;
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

    double ours = 0, bare = 0;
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

        SDL_Renderer* sdlRenderer =
            static_cast<engine::sdl::SdlRenderer*>(engine.renderer())->sdlRenderer();
        auto frame = [&engine, sdlRenderer] {
            for (SDL_Event e; SDL_PollEvent(&e);) {
            }
            engine.director().step(1.0f / 60);
            engine.director().drawScene();
            waitForFrame(sdlRenderer);
        };
        auto timeOurs = [&] {
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < options.benchFrames; ++i)
                frame();
            std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            return spent.count() / options.benchFrames;
        };
        for (int i = 0; i < kWarmUpFrames; ++i)
            frame();

        // The same sprites, drawn by hand with a copy each, in the same window.
        std::vector<BenchSprite> sprites = benchSprites(engine);
        SDL_Texture* texture =
            bareTexture(sdlRenderer, rendererName, std::filesystem::path(folder) / kSpriteFile);
        auto timeBare = [&] {
            return timeBareCopies(sdlRenderer, texture, sprites, engine.director().time(),
                                  options.benchFrames);
        };
        if (texture != nullptr)
            timeBare();  // its warm-up
        // Taken in turns, each figure the best of its rounds: the machine's own drift then
        // touches both alike.
        ours = bare = std::numeric_limits<double>::infinity();
        for (int round = 0; round < kRounds; ++round) {
            ours = std::min(ours, timeOurs());
            if (texture != nullptr)
                bare = std::min(bare, timeBare());
        }
        if (texture != nullptr)
            SDL_DestroyTexture(texture);
    }
    if (target.window)
        SDL_DestroyWindow(target.window);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    std::cerr << "bench: renderer " << rendererName << ", " << options.benchFrames
              << " frames a round, best of " << kRounds << " rounds" << std::endl;
    if (!std::isfinite(bare)) {
        std::printf("bench N=%d: %.3f ms/frame\n", options.benchSprites, ours);
        return 0;
    }
    std::printf("bench N=%d: %.3f ms/frame; bare SDL_RenderCopyEx: %.3f ms/frame; ratio %.2f\n",
                options.benchSprites, ours, bare, ours / bare);
    return 0;
}

}  // namespace tumblekin::desktop
