#pragma once
// Plays a sports game on the placeholder pack in simulated time, as a player would: it waits for
// the tutorial ball, taps it, sits through the countdown, and aims taps at projectiles in
// flight. It reads back what a player sees: the pictures and where they are, the score, the
// seconds left and the countdown step the scene shows, and the sounds and log lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Classes/shell/game_state.h"
#include "Classes/sports/basket_ball_play_area.h"
#include "Classes/sports/catch_game.h"
#include "Classes/sports/foot_ball_play_area.h"
#include "Classes/sports/rugby_play_area.h"
#include "Classes/sports/tennis_play_area.h"
#include "engine/engine.h"
#include "engine/nodes/label.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "tests/game/scene_fixture.h"

namespace sports_test {

using scene_test::Lines;
using scene_test::SceneFactory;
using tumblekin::CatchGame;
using tumblekin::SportKind;
using tumblekin::Thrower;

struct Sport {
    const char* name;
    SportKind kind;
    SceneFactory make;
};
inline const Sport kSports[] = {
    {"BasketBall_PlayArea", SportKind::BasketBall, &tumblekin::BasketBall_PlayArea::scene},
    {"FootBall_PlayArea", SportKind::FootBall, &tumblekin::FootBall_PlayArea::scene},
    {"Rugby_PlayArea", SportKind::Rugby, &tumblekin::Rugby_PlayArea::scene},
    {"Tennis_PlayArea", SportKind::Tennis, &tumblekin::Tennis_PlayArea::scene},
};
inline const Sport& sport(SportKind kind) {
    return kSports[static_cast<std::size_t>(kind)];
}

// A projectile in flight: its side, its index in the pool and where a finger would tap it.
struct Target {
    int side;
    int index;
    engine::Vec2 at;
    bool bomb;
};

class SportsFixture : public scene_test::SceneFixture {
  public:
    explicit SportsFixture(std::uint32_t seed = 1, const char* language = "en")
        : SceneFixture(seed, language) {}

    // Runs the sport's scene and one frame; the stream keeps what its entry recorded.
    void start(SportKind kind) {
        tumblekin::resetGameState();
        t->director().runWithScene(sport(kind).make());
        t.sim.frames(1);
    }
    CatchGame& game() { return dynamic_cast<CatchGame&>(layer()); }

    int score() { return static_cast<int>(shown("score")); }
    int secondsLeft() { return static_cast<int>(shown("secondsLeft")); }

    engine::Label* label(const std::string& font) {
        for (engine::Node* n : layer().children()) {
            auto* l = dynamic_cast<engine::Label*>(n);
            if (l && l->fontName() == font)
                return l;
        }
        return nullptr;
    }
    // The touch marker: the "Touch_" picture at z 50.
    engine::Sprite* marker() {
        for (engine::Node* n : layer().children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && n->zOrder() == 50 && s->imageName().starts_with("Touch_"))
                return s;
        }
        return nullptr;
    }
    // The tutorial ball: the ball picture at z 60.
    engine::Sprite* tutorialBall() {
        for (engine::Node* n : layer().children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && n->zOrder() == 60 && s->imageName() == game().variant().throwers.ball)
                return s;
        }
        return nullptr;
    }

    // The sounds but the clock's ticks.
    Lines soundsButTicks() {
        Lines out = sounds();
        std::erase(out, "Clock_Tick.m4a");
        return out;
    }
    // The time of every sound of that name.
    std::vector<double> timesOf(const std::string& sound) {
        std::vector<double> out;
        for (const engine::Event& e : t->events().ofKind("sound")) {
            if (e.text("name") == sound)
                out.push_back(e.time);
        }
        return out;
    }
    std::size_t count(const std::string& sound) { return timesOf(sound).size(); }
    static std::size_t count(const std::string& item, const Lines& in) {
        return static_cast<std::size_t>(std::count(in.begin(), in.end(), item));
    }

    // ---- playing ----
    void tapAt(engine::Vec2 at) {
        t.sim.down(at);
        t.sim.frames(1);
        t.sim.up(at);
    }
    // Waits for the tutorial ball to come to rest and taps it; returns the time of the tap.
    double tapTutorialBall() {
        t.sim.wait(2.0);
        const double at = now();
        tapAt(engine::Simulator::centreOf(*tutorialBall()));
        return at;
    }
    // The tutorial tap and the countdown: play has just started (the Go).
    void startPlay() {
        tapTutorialBall();
        EXPECT_TRUE(waitUntil([this] { return count("Go.m4a") > 0; }, 6));
    }

    // Projectiles in flight that a finger can reach: on the screen, off the throwers' bodies.
    std::vector<Target> targets() {
        std::vector<Target> out;
        for (int side : {1, 2}) {
            const Thrower& thrower = game().thrower(side);
            for (int i = 0; i < Thrower::kPool; ++i) {
                const engine::Sprite& p = thrower.projectile(i);
                const engine::Vec2 c = engine::Simulator::centreOf(p);
                if (!thrower.inFlight(i) || !p.isVisible() || p.scaleX() < 0.5f)
                    continue;
                if (c.x < 60 || c.x > 964 || c.y < 60 || c.y > 708 || onABody(c))
                    continue;
                out.push_back({side, i, c, Thrower::isBomb(i)});
            }
        }
        return out;
    }
    bool onABody(engine::Vec2 at) {
        return game().thrower(1).bodyContains(at) || game().thrower(2).bodyContains(at);
    }
    // The projectiles in flight whose boxes the marker's box would meet at the point.
    std::vector<Target> under(engine::Vec2 at) {
        std::vector<Target> out;
        const engine::Rect marker{{at.x - 30, at.y - 30}, {60, 60}};
        for (int side : {1, 2}) {
            const Thrower& thrower = game().thrower(side);
            for (int i = 0; i < Thrower::kPool; ++i) {
                if (thrower.inFlight(i) &&
                    thrower.projectile(i).boundingBox().intersectsRect(marker))
                    out.push_back({side, i, at, Thrower::isBomb(i)});
            }
        }
        return out;
    }
    // Waits (at most `seconds`) for a ball (or a bomb) alone under the finger and taps it.
    std::optional<Target> catchOne(bool bomb, double seconds = 10) {
        std::optional<Target> hit;
        waitUntil(
            [&] {
                for (const Target& target : targets()) {
                    if (target.bomb == bomb && under(target.at).size() == 1) {
                        hit = target;
                        return true;
                    }
                }
                return false;
            },
            seconds);
        if (hit)
            tapAt(hit->at);
        return hit;
    }
    // Catches balls (and a bomb, for scores ending in 5) until the score is `target`.
    bool playToScore(int target) {
        const int balls = (target + (target % 10 == 5 ? 5 : 0)) / 10;
        while (score() < balls * 10) {
            if (!catchOne(false, 20))
                return false;
        }
        if (target % 10 == 5 && !catchOne(true, 30))
            return false;
        return score() == target;
    }
    // The clock runs out (the 61st tick) and the pop-up opens 3 s later.
    void waitForPopUp() {
        waitUntil([this] { return popUpOpen(); }, 70);
    }
    // The pop-up's board is on show (every node up to the scene visible).
    bool popUpOpen() { return t.sim.findImage("PopUp_Board.png") != nullptr; }
};

}  // namespace sports_test
