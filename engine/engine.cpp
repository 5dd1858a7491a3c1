/*
 * Builds an Engine from its config, tears it down, and tracks the live engines in a process-wide
 * list so that free functions can find one. The Registration member is declared first, so an
 * engine is listed before its services are built and unlisted after they are gone. With several
 * alive the newest is current; destroying it brings back the one before.
 */
#include "engine/engine.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {
// The engines alive, newest last: the host's process-wide object, not game state.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine(EngineConfig config)
    : assetDir_(config.assetDir),
      writableDir_(config.writableDir),
      language_(config.language),
      echoLog_(config.echoLog),
      random_(config.seed),
      effectsRandom_(config.seed ^ 0x9e3779b9u),
      settings_(config.writableDir / config.settingsFile),
      sound_(config.assetDir,
             config.sound ? std::move(config.sound) : std::make_unique<SilentSoundBackend>()),
      host_(config.host ? std::move(config.host) : std::make_unique<RecordingHostBackend>()),
      renderer_(std::move(config.renderer)),
      textures_(config.assetDir),
      fonts_(config.assetDir),
      director_(std::make_unique<Director>(*this)) {
    // Events recorded before this line, while the members were being built, are stamped 0. The
    // null check covers teardown, when director_.reset() empties the pointer before it deletes the
    // director.
    events_.setClock([this] { return director_ ? director_->time() : 0.0; });
    events_.setLimit(config.keptEvents);
    if (renderer_)
        textures_.setLargestSide(renderer_->largestTextureSide());
    textures_.setPictureScale(config.pictureScale);
}

void Engine::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    textures_.setLargestSide(renderer_ ? renderer_->largestTextureSide() : kMaxImageSide);
}

Engine::~Engine() {
    // Scenes first, while every service they unregister from is still here.
    director_.reset();
    application_.reset();
}

Engine::Registration::Registration(Engine* e) : engine(e) {
    liveEngines().push_back(e);
}

Engine::Registration::~Registration() {
    // Erases by value, so engines may be destroyed in any order.
    std::erase(liveEngines(), engine);
}

Engine& current() {
    if (liveEngines().empty())
        throw std::logic_error("no engine is running");
    return *liveEngines().back();
}

bool hasCurrent() {
    return !liveEngines().empty();
}

}  // namespace engine
