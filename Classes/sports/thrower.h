#pragma once
// One side of the field: the thrower (a character, or a ball machine), its pool of 24
// projectiles with their in-flight flags, the 7 catch-effect sprites that show where a ball was
// caught, and the bomb blast. Side 1 stands on the right and throws leftwards; side 2 stands on
// the left, drawn mirrored. Every sprite is made once and reused for the whole game.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "Classes/sports/sport_variant.h"
#include "engine/actions/actions.h"
#include "engine/math.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class Thrower {
  public:
    static constexpr int kPool = 24;
    static constexpr int kHands = 7;
    static constexpr std::array<int, 3> kBombs = {7, 15, 23};
    static constexpr bool isBomb(int i) { return i % 8 == 7; }

    Thrower(const SportVariant& variant, int side);

    // Adds the thrower, its projectiles, its hands and its blast to the scene, in that order.
    void build(engine::Layer& scene);

    int side() const { return side_; }
    engine::Sprite& character() const { return *character_; }
    engine::Sprite& projectile(int i) const { return *pool_[static_cast<std::size_t>(i)]; }
    engine::Vec2 home() const;
    bool inFlight(int i) const { return flags_[static_cast<std::size_t>(i)] != 0; }
    // May the next throw use projectile i: not in flight and, where the sport does not reuse
    // projectiles still seen, not visible.
    bool isFree(int i) const;
    // The first bomb that is not in flight, or 0 when all three are.
    int freeBombOrFirstBall() const;
    // True when the point lies on the thrower's body.
    bool bodyContains(engine::Vec2 point) const;

    // Sends projectile i from home on its arc to (landing, -150) and back home; `landed` runs
    // once the flight is over.
    void launch(int i, float landingX, float height, std::function<void()> landed);
    // What the thrower does at each throw: its animation, or the machine's pop and swell.
    void playThrow();
    // The machine's swell alone.
    void pump();
    // The end of a flight: the projectile stops and is freed (and hidden, where the sport does).
    void endFlight(int i);

    // A caught bomb: hidden at home at scale 0.
    void putAwayBomb(int i);
    // The catch effect for ball i: hand i mod 8 at the point; frees the ball.
    void catchEffect(int i, engine::Vec2 point);
    // The blast for bomb i at the point; frees the bomb.
    void blast(int i, engine::Vec2 point);

    // The bounds of the throw interval (seconds).
    float lowerInterval = 1.0f, upperInterval = 1.5f;

  private:
    std::size_t at() const { return static_cast<std::size_t>(side_ - 1); }
    std::unique_ptr<engine::Animate> throwAnimation() const;

    const SportVariant& variant_;
    int side_;
    engine::Sprite* character_ = nullptr;
    std::array<engine::Sprite*, kPool> pool_{};
    std::array<std::uint8_t, kPool> flags_{};
    std::array<engine::Sprite*, kHands> hands_{};
    engine::Sprite* blast_ = nullptr;
};

}  // namespace tumblekin
