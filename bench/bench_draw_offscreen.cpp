// One main-loop step including drawing to the offscreen software surface (what a headless
// screenshot costs) for a scene of 200 textured 64-point sprites, each running a spawn of move,
// jump, rotate and scale. The 60 Hz budget is 16.7 ms a step.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/actions/actions.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/engine.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace {

constexpr int kSprites = 200;
constexpr int kSize = 64;
constexpr const char* kPicture = "bench_ball.png";

// A 64 x 64 disc with soft edges, written where the engine will look for it.
void writePicture(engine::Renderer& renderer, const std::filesystem::path& folder) {
    engine::Image image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float d = std::hypot(x - kSize / 2.0f, y - kSize / 2.0f) / (kSize / 2.0f);
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * kSize + x) * 4];
            p[0] = 240, p[1] = static_cast<std::uint8_t>(4 * x), p[2] = 90;
            p[3] = d > 1 ? 0 : 255;
        }
    }
    renderer.savePng(image, folder / kPicture);
}

std::unique_ptr<engine::Engine> makeEngine() {
    auto folder = std::filesystem::temp_directory_path() / "tumblekin-bench-draw";
    std::filesystem::create_directories(folder);
    auto renderer = engine::sdl::SdlRenderer::offscreen(1024, 768);
    writePicture(*renderer, folder);
    engine::EngineConfig config;
    config.assetDir = folder;
    config.writableDir = folder;
    config.settingsFile = "tumblekin-bench-settings.tsv";
    config.echoLog = engine::LogEcho::None;
    config.renderer = std::move(renderer);
    auto e = std::make_unique<engine::Engine>(std::move(config));
    e->director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
    e->director().setDrawsEveryStep(true);
    return e;
}

// Out and back again, so the sprites stay on the canvas however long the bench runs.
std::unique_ptr<engine::ActionInterval> spawnThere(float sign) {
    using namespace engine;
    return Spawn::create(MoveBy::create(2.0f, {30 * sign, 0}), JumpBy::create(2.0f, {0, 0}, 40, 2),
                         RotateBy::create(2.0f, 360),
                         ScaleTo::create(2.0f, sign > 0 ? 1.5f : 1.0f));
}

std::unique_ptr<engine::Scene> buildScene() {
    using namespace engine;
    auto scene = Scene::create();
    Layer* layer = scene->addChild(Layer::create());
    for (int i = 0; i < kSprites; ++i) {
        Sprite* s = layer->addChild(Sprite::create(kPicture));
        s->setPosition(32 + static_cast<float>(i % 20) * 50, 40 + static_cast<float>(i / 20) * 70);
        s->runAction(RepeatForever::create(Sequence::create(spawnThere(1), spawnThere(-1))));
    }
    return scene;
}

void BM_MainLoopStepDrawOffscreen200Sprites(benchmark::State& state) {
    auto engine = makeEngine();
    engine->director().runWithScene(buildScene());
    engine->director().step(1.0f / 60);
    for (auto _ : state)
        engine->director().step(1.0f / 60);
}
BENCHMARK(BM_MainLoopStepDrawOffscreen200Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
