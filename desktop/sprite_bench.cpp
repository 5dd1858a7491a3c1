/*
 * Times a scene of many sprites drawn through the engine and, with SDL's renderer, the same
 * sprites copied by plain SDL calls, then prints milliseconds a frame and their ratios.
 * runSpriteBench writes the picture into a scratch folder and calls measure for each renderer;
 * measure opens a target, gives its renderer to a fresh engine, warms up and times the loops in
 * turn. Figures go to stdout, remarks and errors to stderr. Teardown order matters: the texture
 * goes before the renderer, the renderer before its window, and all of them before SDL quits.
 */
#include "desktop/sprite_bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <vector>

#include <SDL_image.h>

#include "desktop/bare_sprite_loop.h"
#include "desktop/drawing.h"
#include "desktop/scratch_folder.h"
#include "desktop/sdl_session.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/engine.h"
#include "engine/resources/png_codec.h"
#include "hostkit/bench_scene.h"

namespace tumblekin::desktop {

namespace {

// The smallest time of the rounds is kept, since other work on the machine adds time and does not
// take it away.
constexpr int kRounds = 5;

// Where the engine put each sprite, and how fast each turns.
std::vector<BenchSprite> benchSprites(engine::Engine& e) {
    // Child i of the scene's first child is paired with the turn time of index i, so the bare loop
    // matches the scene only while both number the sprites alike. Without a scene or a child the
    // list is empty.
    std::vector<BenchSprite> sprites;
    engine::Scene* scene = e.director().runningScene();
    if (scene == nullptr || scene->children().empty())
        return sprites;
    const auto& nodes = scene->children().front()->children();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        sprites.push_back({nodes[i]->position(), hostkit::benchTurnSeconds(static_cast<int>(i))});
    return sprites;
}

// The bench picture as a plain SDL texture, sampled as the engine samples its own.
SDL_Texture* bareTexture(engine::sdl::SdlRenderer& renderer, const std::filesystem::path& file) {
    // Null when loading or creating fails, and measure then leaves out the bare figure. The caller
    // owns the texture.
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdlRenderer(), surface);
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // creation worked.
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureScaleMode(texture, renderer.backendName() == "software"
                                             ? SDL_ScaleModeNearest
                                             : SDL_ScaleModeLinear);
    }
    return texture;
}

// A 1024 x 768 window with the renderer, or an offscreen target when no window opens.
struct BenchTarget {
    SDL_Window* window = nullptr;
    Drawing drawing;
    // measure moves the renderer out of drawing into its engine. That engine is declared after the
    // target and so is destroyed first, which keeps the window alive longer than the renderer
    // there too.
    ~BenchTarget() {
        drawing = {};  // the renderer and its context before their window
        if (window)
            SDL_DestroyWindow(window);
    }
};

// Tries a window first and an offscreen target second; null only when neither can draw.
std::unique_ptr<BenchTarget> openTarget(RendererKind kind) {
    auto target = std::make_unique<BenchTarget>();
    std::string error;
    target->window = SDL_CreateWindow("Tumblekin bench", SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, 1024, 768, windowFlagsFor(kind));
    if (target->window)
        target->drawing = drawingForWindow(target->window, kind, false, &error);
    // Covers both a window that did not open and one that got no renderer. In the second case the
    // window stays, unused, until the target goes.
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

// Milliseconds a frame (one step and one drawing, waited for) of the bench scene with that
// renderer and, with SDL's, of the bare loop of copies in the same window; nullopt when it
// cannot draw. Taken in turns over rounds, each figure the best of its rounds, so the machine's
// drift touches both alike.
struct Figures {
    // Starts at infinity so that the first round's time replaces it through std::min.
    double ours = std::numeric_limits<double>::infinity();
    std::optional<double> bare;
};

// rendererName is filled once a target is open; it is left alone when nullopt is returned.
std::optional<Figures> measure(const Options& options, RendererKind kind,
                               const std::filesystem::path& folder, std::string& rendererName) {
    std::unique_ptr<BenchTarget> target = openTarget(kind);
    if (!target)
        return std::nullopt;
    rendererName = target->drawing.name;
    engine::EngineConfig config;
    config.assetDir = folder;
    config.writableDir = folder;
    // Falls back to a fixed seed, so that runs without the option start from the same one.
    config.seed = options.seed.value_or(1);
    // The engine owns the renderer from here on, so later code reaches it through
    // engine.renderer().
    config.renderer = std::move(target->drawing.renderer);
    config.echoLog = engine::LogEcho::None;
    engine::Engine engine(std::move(config));
    engine.director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
    engine.director().runWithScene(hostkit::benchScene(engine, options.benchSprites));

    auto frame = [&engine] {
        // Events are taken and dropped, so that the queue does not fill up and the window keeps
        // answering the system during the run.
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        engine.director().step(1.0f / 60);
        engine.director().drawScene();
        // Without this wait, the clock could stop while drawing commands are still queued.
        engine.renderer()->finish();
    };
    auto timeOurs = [&] {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < options.benchFrames; ++i)
            frame();
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // The mean over the round: 240 ms for 120 frames gives 2 ms a frame. benchFrames must be
        // above 0, as it is the divisor.
        return spent.count() / options.benchFrames;
    };
    // Untimed frames come first, so that the cost of the first drawings stays out of the rounds.
    for (int i = 0; i < hostkit::kBenchWarmUpFrames; ++i)
        frame();

    // With SDL's renderer, the same sprites also drawn by hand, a copy each.
    auto* sdl = kind == RendererKind::Sdl
                    ? static_cast<engine::sdl::SdlRenderer*>(engine.renderer())
                    : nullptr;
    std::vector<BenchSprite> sprites = benchSprites(engine);
    SDL_Texture* texture =
        sdl != nullptr
            ? bareTexture(*sdl, std::filesystem::path(folder) / hostkit::kBenchSpriteFile)
            : nullptr;
    // Uses sdl without a check, so it may be called only when texture is not null, which implies
    // that sdl is not null either.
    auto timeBare = [&] {
        return timeBareCopies(*sdl, texture, sprites, engine.director().time(),
                              options.benchFrames);
    };
    Figures figures;
    if (texture != nullptr) {
        timeBare();  // its warm-up
        figures.bare = std::numeric_limits<double>::infinity();
    }
    for (int round = 0; round < kRounds; ++round) {
        // Rounds of 2.1, 1.9, 2.4, 2.0 and 2.2 ms leave 1.9.
        figures.ours = std::min(figures.ours, timeOurs());
        if (texture != nullptr)
            figures.bare = std::min(*figures.bare, timeBare());
    }
    // Must happen while the engine is still alive, because SDL frees a renderer's textures along
    // with the renderer.
    if (texture != nullptr)
        SDL_DestroyTexture(texture);
    return figures;
}

const char* kindName(RendererKind kind) {
    return kind == RendererKind::Gles2 ? "gles2" : "sdl";
}

}  // namespace

int runSpriteBench(const Options& options) {
    // Declared before all else here, so SDL quits after the targets and textures are gone.
    SdlSession sdl(SDL_INIT_VIDEO, !hasDisplay());  // offscreen without a display
    if (!sdl) {
        std::cerr << "tumblekin: cannot start SDL: " << sdl.error() << std::endl;
        return 1;
    }
    const ScratchFolder scratch("tumblekin-bench");
    if (!scratch)
        return 1;
    const std::filesystem::path& folder = scratch.path();
    // Has to be written before measure runs, since both the engine and bareTexture look for the
    // picture in this folder.
    engine::writePngFile(hostkit::benchSpriteImage(),
                         std::filesystem::path(folder) / hostkit::kBenchSpriteFile);

    // The GLES2 renderer is measured against the default one in the same run.
    std::vector<RendererKind> kinds{RendererKind::Sdl};
    if (options.renderer == RendererKind::Gles2)
        kinds.push_back(RendererKind::Gles2);
    std::vector<double> figures;
    for (RendererKind kind : kinds) {
        std::string name;
        std::optional<Figures> ms = measure(options, kind, folder, name);
        // Figures already printed stand, but the list stays shorter than kinds, which makes the
        // exit code 1 below.
        if (!ms)
            break;
        figures.push_back(ms->ours);
        std::cerr << "bench: renderer " << kindName(kind) << " (" << name << "), "
                  << options.benchFrames << " frames a round, best of " << kRounds << " rounds"
                  << std::endl;
        std::printf("bench N=%d%s: %.3f ms/frame\n", options.benchSprites,
                    kind == RendererKind::Gles2 ? " gles2" : "", ms->ours);
        if (ms->bare) {
            std::printf("bench N=%d bare SDL_RenderCopyEx: %.3f ms/frame\n", options.benchSprites,
                        *ms->bare);
            // 3.0 ms against 2.0 ms prints 1.50: the engine takes half as long again as the bare
            // copies.
            std::printf("bench N=%d sdl/bare: %.2f\n", options.benchSprites, ms->ours / *ms->bare);
        }
    }
    if (figures.size() != kinds.size())
        return 1;
    // SDL comes first in kinds, so figures[0] is its time and the divisor; a ratio below 1 means
    // GLES2 was faster.
    if (figures.size() == 2 && figures[0] > 0)
        std::printf("bench N=%d gles2/sdl: %.2f\n", options.benchSprites, figures[1] / figures[0]);
    return 0;
}

}  // namespace tumblekin::desktop
