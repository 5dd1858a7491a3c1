#pragma once
// The arrow of the care scenes that shows a child what to do next: it bobs over the thing to
// touch, or swings along the path of a drag, again and again, until the scene parks it.

#include <optional>

#include "engine/math.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

// A bob over a point: to `at` + (10, 10) design points in 0.3 s and back in 0.3 s, for ever.
struct ArrowBob {
    engine::Vec2 at;
    bool placeFirst = true;      // put the arrow on `at` before it starts
    bool showsEachTime = false;  // every bob starts with a show
    bool eased = false;          // the way up eases back-in-out
};

// A swing along a drag: the arrow waits 0.9 s at `from`, travels in 1 s to `to` in one hop of
// `height` vertical design points (turning to -50 degrees on the way where `turns`), waits
// 0.5 s, hides, goes back to `from` in 0.1 s, turns to `endRotation` in 0.1 s, shows and waits
// 0.5 s; and again.
struct ArrowSwing {
    engine::Vec2 from, to;
    std::optional<float> startRotation;  // the arrow's rotation at `from`; none keeps its own
    bool turns = false;
    float height = 100;
    float endRotation = 0;
    bool leadingShow = true;  // every swing starts with a show
};

class HintArrow {
  public:
    static constexpr float kTurnedRotation = -50;

    // The arrow picture at `at`, at the design factors.
    engine::Sprite& create(engine::Node& scene, engine::Vec2 at, int z = 0);

    // Each stops whatever the arrow did before.
    void bob(const ArrowBob& bob);
    void swing(const ArrowSwing& swing);
    // Out of sight, far away.
    void park(engine::Vec2 far);
    // Stays where it is, hidden.
    void stopAndHide();

    engine::Sprite& sprite() const { return *arrow_; }

  private:
    engine::Sprite* arrow_ = nullptr;
};

}  // namespace tumblekin
