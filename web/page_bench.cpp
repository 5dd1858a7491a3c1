/*
 * Measures how long the page takes to step and draw a scene of many sprites. runPageBench sets up
 * the sprite file, the engine and the counters, starts the loop and returns; benchFrame then does
 * the work, one animation frame at a time, adding to the shared BenchRun until it prints the
 * averages and stops the loop.
 */
#include "web/page_bench.h"

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>

#include <cstdio>
#include <filesystem>

#include "engine/backends/gles2/gles2_renderer.h"
#include "engine/resources/png_codec.h"
#include "hostkit/bench_scene.h"
#include "web/page_process.h"

namespace tumblekin::web {

namespace {

constexpr const char* kBenchFolder = "/tmp/bench";

struct BenchRun {
    int sprites = 0;
    int frames = 0;
    int drawn = 0;
    double spentMs = 0;      // from the step to the frame rasterised
    double drawCallsMs = 0;  // the step and the GL calls alone
    std::string rendererName;
};

BenchRun& run() {
    static BenchRun theRun;
    return theRun;
}

// Waits until every command so far has been carried out.
void waitForTheFrame() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void benchFrame(double) {
    BenchRun& r = run();
    engine::Engine& e = *page().engine;
    // Judged before drawn is counted up: with 3 warm-up frames and 2 to time, frames 0 to 2 go
    // untimed, 3 and 4 are added up, and the report comes when drawn reaches 5.
    const bool timed = r.drawn >= hostkit::kBenchWarmUpFrames;
    double start = emscripten_get_now();
    // A fixed step, whatever time really passed, so the scene advances equally on fast and slow
    // machines.
    e.director().step(1.0f / 60);
    e.director().drawScene();
    double drawn = emscripten_get_now();
    waitForTheFrame();
    if (timed) {
        r.spentMs += emscripten_get_now() - start;
        r.drawCallsMs += drawn - start;
    }
    if (++r.drawn == hostkit::kBenchWarmUpFrames + r.frames) {
        std::printf(
            "bench: renderer webgl (%s), %d frames, %.3f ms/frame of them the step and "
            "the GL calls\n",
            r.rendererName.c_str(), r.frames, r.drawCallsMs / r.frames);
        std::printf("bench N=%d webgl: %.3f ms/frame\n", r.sprites, r.spentMs / r.frames);
        page().loop.stop();
    }
}

}  // namespace

int runPageBench(const PageOptions& options) {
    std::filesystem::create_directories(kBenchFolder);
    // The engine's asset folder is set to this one below, so the sprite must be there before the
    // scene is made.
    engine::writePngFile(hostkit::benchSpriteImage(),
                         std::filesystem::path(kBenchFolder) / hostkit::kBenchSpriteFile);
    PageProcess& p = page();
    engine::Size pixels = p.canvas.fitDrawingBuffer();
    auto renderer = std::make_unique<engine::gles2::Gles2Renderer>(static_cast<int>(pixels.width),
                                                                   static_cast<int>(pixels.height));
    // The name has to be read here, before the renderer is moved into the config.
    run() = {options.benchSprites, options.benchFrames, 0, 0, 0, renderer->backendName()};

    engine::EngineConfig config;
    config.assetDir = kBenchFolder;
    config.writableDir = kBenchFolder;
    // Without a seed option the bench takes 1, not a random one, so runs can be compared.
    config.seed = options.seed.value_or(1);
    config.renderer = std::move(renderer);
    config.echoLog = engine::LogEcho::None;
    p.engine = std::make_unique<engine::Engine>(std::move(config));
    p.engine->director().setFrameSize(p.canvas.cssSize());
    p.engine->director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
    p.engine->director().runWithScene(hostkit::benchScene(*p.engine, options.benchSprites));
    p.loop.start(benchFrame);
    return 0;
}

}  // namespace tumblekin::web
