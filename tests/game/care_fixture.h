#pragma once
// Plays a care scene (feeding, juice making, medicine) and reads back what a player sees of it:
// the character's face, the hint arrow, the things a finger drags, the gauges, the sounds. Also
// a bare stage to try the care scenes' shared pieces on.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Classes/care/care_character.h"
#include "Classes/widgets/activity_chrome.h"
#include "engine/engine.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/scene.h"
#include "tests/game/scene_fixture.h"

namespace care_test {

using scene_test::findClass;
using scene_test::findSprite;
using scene_test::Lines;
using scene_test::walk;

inline constexpr engine::Vec2 kFacePlace{654, 533};

// A layer with the chrome of a care scene and nothing else, for the shared pieces.
class Stage : public engine::Layer {
  public:
    Stage() : chrome(*this, tumblekin::ActivityKind::FoodView) {}
    bool init() override {
        if (!Layer::init())
            return false;
        chrome.GaugeBarsCreate();
        chrome.MenuButtonCreate();
        return true;
    }
    tumblekin::ActivityChrome chrome;
};

class CareFixture : public scene_test::SceneFixture {
  public:
    // The care scene that enter() plays and how long its panel takes to slide in (a fixture
    // that only builds bare stages names none).
    explicit CareFixture(scene_test::SceneFactory scene = nullptr, double slideIn = 1.0)
        : scene_(scene), slideIn_(slideIn) {}

    // Enters the scene with the given health (a little, unless the test says) and lets the
    // panel slide in; the stream starts empty.
    void enter(float health = 10) {
        ASSERT_NE(scene_, nullptr) << "the fixture names no scene to enter";
        start(scene_, health);
        t.sim.wait(slideIn_);
        t->events().clear();
    }

    // The hint arrow that shows a child what to do next.
    engine::Sprite& arrow() {
        engine::Sprite* found = sprite("arrow_image.png");
        if (found == nullptr)
            throw std::runtime_error("the scene shows no hint arrow");
        return *found;
    }

    // Runs a bare stage with the given health.
    Stage& stage(float health = 0) {
        tumblekin::resetGameState();
        tumblekin::health_value = health;
        auto layer = std::make_unique<Stage>();
        EXPECT_TRUE(layer->init());
        auto scene = engine::Scene::create();
        Stage* raw = scene->addChild(std::move(layer));
        t->director().runWithScene(std::move(scene));
        t.sim.frames(1);
        t->events().clear();
        return *raw;
    }

    // The face: the sprite on the face's place that is neither its shadow nor the eyes.
    engine::Sprite& face() {
        engine::Sprite* found = nullptr;
        for (engine::Node* n : layer().children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && s->position() == kFacePlace && s->imageName() != "food_face_shadow.png" &&
                s->imageName().rfind("food_char_eye_anim_", 0) != 0)
                found = s;
        }
        EXPECT_NE(found, nullptr);
        return *found;
    }
    std::string faceImage() { return face().imageName(); }

    // The thumbnail tagged 1000 + n showing `prefix` followed by n (".png"), and its menu.
    engine::MenuItemImage& thumbnailOf(const std::string& prefix, int n) {
        engine::MenuItemImage* found = nullptr;
        const std::string image = prefix + std::to_string(n) + ".png";
        walk(layer(), [&](engine::Node& node) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(&node);
            if (item && item->tag() == 1000 + n && item->normalImage()->imageName() == image)
                found = item;
        });
        EXPECT_NE(found, nullptr) << image;
        return *found;
    }
    engine::Menu& menuOf(engine::MenuItemImage& item) {
        return *static_cast<engine::Menu*>(item.parent());
    }

    // A finger goes down, moves to each point in turn a frame apart, and lifts at the last.
    void drag(engine::Vec2 from, const std::vector<engine::Vec2>& path) {
        hold(from, path);
        t.sim.up(path.empty() ? from : path.back());
        t.sim.frames(1);
    }
    // The same, but the finger stays down.
    void hold(engine::Vec2 from, const std::vector<engine::Vec2>& path) {
        t.sim.down(from);
        t.sim.frames(1);
        for (engine::Vec2 p : path) {
            t.sim.move(p);
            t.sim.frames(1);
        }
    }

    // How often `name` was played since the stream was last cleared.
    int played(const std::string& name) {
        int count = 0;
        for (const std::string& s : sounds())
            count += s == name ? 1 : 0;
        return count;
    }
    // When `name` was first played, or -1.
    double playedAt(const std::string& name) {
        for (const engine::Event& e : t->events().ofKind("sound")) {
            if (e.text("name") == name)
                return e.time;
        }
        return -1;
    }

  private:
    scene_test::SceneFactory scene_;
    double slideIn_;
};

}  // namespace care_test
