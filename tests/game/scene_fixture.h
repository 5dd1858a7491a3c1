#pragma once
// Plays one scene on the placeholder pack in simulated time and reads back what a player sees:
// the pictures on screen, the gauges, the sounds, the log lines and the scene switches.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/shell/game_state.h"
#include "engine/engine.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "tests/support/test_engine.h"

namespace scene_test {

using Lines = std::vector<std::string>;
using SceneFactory = std::unique_ptr<engine::Scene> (*)();

inline constexpr double kFrame = 1.0 / 60.0;

// Every node under `root`, depth first, in drawing order.
inline void walk(engine::Node& root, const std::function<void(engine::Node&)>& visit) {
    visit(root);
    for (engine::Node* child : root.children())
        walk(*child, visit);
}

inline engine::Sprite* findSprite(engine::Node& root,
                                  const std::function<bool(const std::string&)>& shows) {
    engine::Sprite* found = nullptr;
    walk(root, [&](engine::Node& n) {
        auto* s = dynamic_cast<engine::Sprite*>(&n);
        if (!found && s && shows(s->imageName()))
            found = s;
    });
    return found;
}

inline engine::Node* findClass(engine::Node& root, const std::string& name) {
    engine::Node* found = nullptr;
    walk(root, [&](engine::Node& n) {
        if (!found && n.className() == name)
            found = &n;
    });
    return found;
}

class SceneFixture {
  public:
    // Seed 1 and English, unless a test plays another rhythm or device language.
    explicit SceneFixture(std::uint32_t seed = 1, std::string language = "en")
        : t({.assetDir = TUMBLEKIN_TEST_ASSETS,
             .seed = seed,
             .language = std::move(language),
             .missingHostMethods = {}}) {}

    testing_support::TestEngine t;

    // Resets the game variables, sets health and energy, runs the scene and one frame.
    void start(SceneFactory scene, float health = 100, float energy = 0) {
        tumblekin::resetGameState();
        tumblekin::health_value = health;
        tumblekin::energy_value = energy;
        t->director().runWithScene(scene());
        t.sim.frames(1);
        entryEvents = t->events().take();
    }
    // What the scene's entry recorded (start() clears the stream after it).
    std::vector<engine::Event> entryEvents;

    engine::Scene& scene() { return *t->director().runningScene(); }
    std::string sceneName() {
        engine::Scene* s = t->director().runningScene();
        return s && !s->children().empty() ? s->children().front()->className() : "";
    }
    // The scene's own layer.
    engine::Node& layer() { return *scene().children().front(); }
    double now() { return t->director().time(); }

    // The scene layer's own pictures (its direct children) that show `image`, in drawing order.
    std::vector<engine::Sprite*> layerSprites(const std::string& image) {
        std::vector<engine::Sprite*> out;
        for (engine::Node* n : layer().children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && s->imageName() == image)
                out.push_back(s);
        }
        return out;
    }
    // What the scene shows that the tree cannot (its playerState), by name; booleans as 0 or 1.
    // A name the scene does not show, or shows as text, fails the test.
    std::int64_t shown(const std::string& name) {
        const std::optional<engine::EventValue> value = shownValue(name);
        if (const auto* number = value ? std::get_if<std::int64_t>(&*value) : nullptr)
            return *number;
        if (const auto* flag = value ? std::get_if<bool>(&*value) : nullptr)
            return *flag ? 1 : 0;
        ADD_FAILURE() << "the scene shows no number " << name;
        return -1;
    }
    // The same for what the scene shows as text.
    std::string shownText(const std::string& name) {
        const std::optional<engine::EventValue> value = shownValue(name);
        if (const auto* text = value ? std::get_if<std::string>(&*value) : nullptr)
            return *text;
        ADD_FAILURE() << "the scene shows no text " << name;
        return "";
    }

    // The value the scene shows under that name, if it shows one.
    std::optional<engine::EventValue> shownValue(const std::string& name) {
        auto* running = dynamic_cast<engine::Layer*>(&layer());
        for (const auto& [key, value] : running->playerState()) {
            if (key == name)
                return value;
        }
        return std::nullopt;
    }

    // The first sprite under the scene's layer that shows `image`.
    engine::Sprite* sprite(const std::string& image) {
        return findSprite(layer(), [&](const std::string& i) { return i == image; });
    }
    engine::Sprite* healthBackground() { return sprite("health_bg_bar.png"); }
    float barPercentage(const char* background) {
        auto* bar = dynamic_cast<engine::ProgressTimer*>(sprite(background)->children().front());
        return bar->percentage();
    }

    // Frames until `done` holds (at most `seconds`); true when it did.
    bool waitUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done())
                return true;
            t.sim.frames(1);
        }
        return done();
    }

    // Puts a picture nothing shows into the texture cache, runs `touch` and tells whether the
    // cache let it go.
    bool touchDropsUnshownTexture(const std::function<void()>& touch) {
        const char* unshown = "Black_Bg.png";
        if (!t->textures().load(unshown) || !t->textures().contains(unshown))
            return false;
        touch();
        return !t->textures().contains(unshown);
    }

    Lines events(const char* kind, const char* field) {
        Lines out;
        for (const engine::Event& e : t->events().ofKind(kind))
            out.push_back(e.text(field));
        return out;
    }
    Lines sounds() { return events("sound", "name"); }
    Lines logs() { return events("log", "text"); }
    Lines scenes() { return events("scene", "name"); }
    // The handles of the looping sounds started so far.
    std::vector<std::int64_t> loopsStarted(const std::string& name) {
        std::vector<std::int64_t> out;
        for (const engine::Event& e : t->events().ofKind("sound")) {
            const engine::EventValue* loop = e.field("loop");
            if (e.text("name") == name && loop && std::get<bool>(*loop))
                out.push_back(std::get<std::int64_t>(*e.field("id")));
        }
        return out;
    }
    // How many looping sounds, whatever their name, were started and not stopped (by handle or
    // all at once) since the stream was last cleared.
    int loopsPlaying() {
        std::set<std::int64_t> playing;
        for (const engine::Event& e : t->events().all()) {
            if (e.kind == "sound" && std::get<bool>(*e.field("loop")))
                playing.insert(std::get<std::int64_t>(*e.field("id")));
            else if (e.kind == "sound-stop")
                playing.erase(std::get<std::int64_t>(*e.field("id")));
            else if (e.kind == "sound-stop-all")
                playing.clear();
        }
        return static_cast<int>(playing.size());
    }
    std::vector<std::int64_t> stopped() {
        std::vector<std::int64_t> out;
        for (const engine::Event& e : t->events().ofKind("sound-stop"))
            out.push_back(std::get<std::int64_t>(*e.field("id")));
        return out;
    }
};

}  // namespace scene_test
