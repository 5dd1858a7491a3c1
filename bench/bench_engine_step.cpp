// One main-loop step (timers and actions, no drawing) of a scene of 200 sprites, each running a
// spawn of move, jump, rotate and scale; and the build and destruction of that scene.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/actions/actions.h"
#include "engine/engine.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace {

constexpr int kSprites = 200;

// The temporary folder serves for both assets and writable files, since the sprites here are made
// without a picture. Log echo is off so that printing does not enter the timings.
std::unique_ptr<engine::Engine> makeEngine() {
    engine::EngineConfig config;
    config.assetDir = std::filesystem::temp_directory_path();
    config.writableDir = std::filesystem::temp_directory_path();
    config.settingsFile = "tumblekin-bench-settings.tsv";
    config.echoLog = engine::LogEcho::None;
    return std::make_unique<engine::Engine>(std::move(config));
}

std::unique_ptr<engine::Scene> buildScene() {
    using namespace engine;
    auto scene = Scene::create();
    Layer* layer = scene->addChild(Layer::create());
    // Twenty columns 50 points apart and ten rows 70 apart: sprite 199 lands at (950, 630).
    for (int i = 0; i < kSprites; ++i) {
        Sprite* s = layer->addChild(Sprite::create());
        // Without a picture the sprite is given its 64-point size by hand.
        s->setContentSize({64, 64});
        s->setPosition(static_cast<float>(i % 20) * 50, static_cast<float>(i / 20) * 70);
        s->runAction(RepeatForever::create(
            Spawn::create(MoveBy::create(2.0f, {30, 0}), JumpBy::create(2.0f, {0, 0}, 40, 2),
                          RotateBy::create(2.0f, 360), ScaleTo::create(2.0f, 1.5f))));
    }
    return scene;
}

void BM_MainLoopStep200Sprites(benchmark::State& state) {
    auto engine = makeEngine();
    engine->director().runWithScene(buildScene());
    // One untimed step first, so the one-off cost of starting the scene stays out of the loop's
    // figure.
    engine->director().step(1.0f / 60);
    for (auto _ : state)
        engine->director().step(1.0f / 60);
}
BENCHMARK(BM_MainLoopStep200Sprites);

void BM_BuildAndDestroyScene200Sprites(benchmark::State& state) {
    auto engine = makeEngine();
    for (auto _ : state) {
        // The step is timed too, so the figure covers building 200 sprites, the change of scene
        // and one step.
        engine->director().replaceScene(buildScene());
        engine->director().step(1.0f / 60);
    }
}
BENCHMARK(BM_BuildAndDestroyScene200Sprites);

}  // namespace
