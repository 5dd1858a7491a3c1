#pragma once
// The engine: one object that owns every service of a running game. The host (the Android
// glue, the desktop program, a test) makes one and installs it as the current engine; scene
// code reaches the services through the free functions below, because the platform's scene
// factories and host callbacks carry no context of their own.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/action_manager.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/events.h"
#include "engine/key_dispatcher.h"
#include "engine/render/renderer.h"
#include "engine/resources/font_lookup.h"
#include "engine/resources/texture_cache.h"
#include "engine/scheduler.h"
#include "engine/services/host_calls.h"
#include "engine/services/log.h"
#include "engine/services/notification_center.h"
#include "engine/services/random.h"
#include "engine/services/settings_store.h"
#include "engine/services/sound_player.h"
#include "engine/touch_dispatcher.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path assetDir = ".";
    std::filesystem::path writableDir = ".";
    std::string settingsFile = "settings.tsv";  // inside writableDir
    std::uint32_t seed = 1;
    std::string language = "en";          // two-letter device language
    std::unique_ptr<SoundBackend> sound;  // null: silent
    std::unique_ptr<HostBackend> host;    // null: recording, every method present
    std::unique_ptr<Renderer> renderer;   // null: nothing is drawn
    LogEcho echoLog = LogEcho::All;       // which log lines also go to standard error
    // How many recent events the stream keeps for readers (tests, scripts, the page's report);
    // a window or a phone, where nobody reads them back, keeps none.
    std::size_t keptEvents = EventLog::kKeepAll;
};

class Engine {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Director& director() { return *director_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    TouchDispatcher& touches() { return touches_; }
    KeyDispatcher& keys() { return keys_; }
    TextureCache& textures() { return textures_; }
    FontLookup& fonts() { return fonts_; }
    SoundPlayer& sound() { return sound_; }
    SettingsStore& settings() { return settings_; }
    HostCalls& host() { return host_; }
    EventLog& events() { return events_; }
    Random& random() { return random_; }
    // Visual effects (particles) draw from their own generator, so what is on screen never
    // shifts the game's own random picks.
    Random& effectsRandom() { return effectsRandom_; }
    NotificationCenter& notifications() { return notifications_; }
    Renderer* renderer() { return renderer_.get(); }
    void setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
    const std::string& language() const { return language_; }
    const std::filesystem::path& writableDir() const { return writableDir_; }
    const std::filesystem::path& assetDir() const { return assetDir_; }
    LogEcho echoesLog() const { return echoLog_; }

    // The application object lives as long as the engine.
    Application* application() { return application_.get(); }
    void setApplication(std::unique_ptr<Application> app) { application_ = std::move(app); }

  private:
    // Makes this engine the current one for as long as any member lives.
    struct Registration {
        explicit Registration(Engine* engine);
        ~Registration();
        Engine* engine;
    };
    Registration registration_{this};
    std::filesystem::path assetDir_, writableDir_;
    std::string language_;
    LogEcho echoLog_;
    EventLog events_;
    Random random_;
    Random effectsRandom_;
    SettingsStore settings_;
    SoundPlayer sound_;
    HostCalls host_;
    std::unique_ptr<Renderer> renderer_;
    TextureCache textures_;
    FontLookup fonts_;
    NotificationCenter notifications_;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    KeyDispatcher keys_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Director> director_;  // last: its scenes go first
};

// The engine the host installed (the most recently made one still alive).
Engine& current();
bool hasCurrent();

inline Director& director() {
    return current().director();
}
inline SoundPlayer& sound() {
    return current().sound();
}
inline SettingsStore& settings() {
    return current().settings();
}
inline TextureCache& textures() {
    return current().textures();
}
inline HostCalls& host() {
    return current().host();
}
inline Random& random() {
    return current().random();
}
inline EventLog& events() {
    return current().events();
}
// A uniform integer in 0..n-1 and a uniform real in [a, a + b) from the game's generator.
inline std::uint32_t random32() {
    return current().random().next32();
}

}  // namespace engine
