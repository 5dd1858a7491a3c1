// The page's program: the game on the page's canvas, drawn with the GLES2 renderer over WebGL,
// stepped on the browser's animation frames, with Web Audio for sound, the browser's local
// storage for the settings and small page functions for the host. Or, with --bench, the
// desktop's sprite bench in the page.

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Classes/shell/start_entry.h"
#include "engine/backends/gles2/gles2_renderer.h"
#include "engine/services/log.h"
#include "web/page_bench.h"
#include "web/page_calls.h"
#include "web/page_options.h"
#include "web/page_process.h"
#include "web/web_host_backend.h"
#include "web/web_sound_backend.h"

namespace tumblekin::web {

namespace {

// The settings file's copy in the browser's local storage.
constexpr const char* kSettingsKey = "tumblekin/settings.tsv";
constexpr const char* kSettingsFile = "settings.tsv";
// The latest events kept for the page's report; older ones are let go, so a long game does not
// fill memory.
constexpr std::size_t kKeptEvents = 10000;

// The settings the local storage keeps, written into the settings file before the engine
// reads it.
void restoreSettings(const std::filesystem::path& file) {
    char* text = tumblekin_storage_get(kSettingsKey);
    if (text == nullptr)
        return;  // first visit
    std::ofstream(file, std::ios::binary) << text;
    std::free(text);
}

std::unique_ptr<engine::Engine> newEngine(const PageOptions& options, engine::Size pixels) {
    std::filesystem::create_directories(kWritableDir);
    restoreSettings(std::filesystem::path(kWritableDir) / kSettingsFile);
    engine::EngineConfig config;
    config.assetDir = kAssetDir;
    config.writableDir = kWritableDir;
    config.settingsFile = kSettingsFile;
    config.language = options.language;
    config.seed = options.seed.value_or(std::random_device{}());
    config.sound = std::make_unique<WebSoundBackend>();
    config.host = std::make_unique<WebHostBackend>(kWritableDir);
    config.keptEvents = kKeptEvents;
    config.pictureScale = options.scale.value_or(1);  // page.js loaded that set
    // The browser shows the drawing buffer itself once the frame's code returns.
    config.renderer = std::make_unique<engine::gles2::Gles2Renderer>(
        static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    auto e = std::make_unique<engine::Engine>(std::move(config));
    e->settings().setFlushObserver(
        [](const std::string& text) { tumblekin_storage_set(kSettingsKey, text.c_str()); });
    return e;
}

void gameFrame(double seconds) {
    PageProcess& p = page();
    engine::Engine& e = *p.engine;
    e.director().advance(seconds);
    if (p.canvas.lost())
        return;
    e.director().drawScene();
    if (!p.firstFrameDrawn && e.director().frameCount() > 0) {
        p.firstFrameDrawn = true;
        tumblekin_page_first_frame();
    }
}

int runGame(const PageOptions& options) {
    PageProcess& p = page();
    engine::Size pixels = p.canvas.fitDrawingBuffer();
    p.engine = newEngine(options, pixels);
    engine::Size css = p.canvas.cssSize();
    // Touches come in CSS pixels: the view is the canvas's box, the surface its pixels.
    startEntry(static_cast<int>(css.width), static_cast<int>(css.height),
               LaunchSettings{options.trackingId});
    p.loop.start(gameFrame);
    return 0;
}

}  // namespace

}  // namespace tumblekin::web

int main(int argc, char** argv) {
    using namespace tumblekin::web;
    PageOptions options = parsePageOptions({argv + 1, argv + argc});
    for (const std::string& ignored : options.ignored)
        std::printf("tumblekin: ignored the page option %s\n", ignored.c_str());
    if (!page().canvas.create()) {
        tumblekin_page_failed("This browser offers no WebGL, which the game draws with.");
        return 1;
    }
    if (options.benchSprites > 0)
        return runPageBench(options);
    return runGame(options);
}
