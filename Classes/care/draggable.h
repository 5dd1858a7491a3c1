#pragma once
// Something a child picks up in a care scene and drags to where it belongs: a dish to the mouth,
// the milk bottle over the bowl, the glass to the lips, the syringe to the arm.
//
// It is resting (a finger may take it), held by one finger (its touch id: other fingers neither
// move it nor take it), or done (it met its target, or the scene has put it out of play). Its
// parts follow the holding finger, each at its own offset; one of them has to meet the target.
// Let go of on the way, or lost with a cancelled touch, it goes home and rests there. A finger
// that takes it stops whatever move it was making, so a thing grabbed on its way home stays
// in the hand.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Classes/widgets/activity_chrome.h"
#include "Classes/widgets/activity_layer.h"
#include "engine/math.h"
#include "engine/nodes/node.h"

namespace tumblekin {

// A node that moves with the finger, `offset` away from it (the straw stands 30 points above
// the glass; the spoon's tip is below and left of the finger).
struct DragPart {
    engine::Node* node = nullptr;
    engine::Vec2 offset{};
};

// What sets one draggable apart from another. Every hook may be left empty.
struct DragRules {
    // The first part is the one a finger takes hold of; it stands on the finger.
    std::vector<DragPart> parts{};
    // The part that has to meet the target (null: the first) and the target itself.
    engine::Node* hits = nullptr;
    engine::Node* target = nullptr;
    // Where the first part goes back to when it is let go of, the others at their offsets from
    // it, and in how long (0: at once). None: it stays where it was let go.
    std::optional<engine::Vec2> home{};
    float homeTime = 0;
    // Any finger's move takes it, wherever the finger went down (the syringe, a loaded spoon).
    bool takenByAnyMove = false;
    // Whether it may be taken now (the recipe's step, the treatment under way); none: whenever
    // it rests.
    std::function<bool()> offered{};
    std::function<void()> onTaken{};
    // After each move that carried it, before it is tried against the target.
    std::function<void()> onCarried{};
    std::function<void()> onArrived{};
    // As it sets off home, and once it is there.
    std::function<void()> onLetGo{};
    std::function<void()> onHome{};
};

// Two things meet when their boxes overlap.
bool meets(const engine::Node& a, const engine::Node& b);

// The milk bottle stands on its shadow: the shadow hides while the bottle is carried over the
// other things (above them), and shows again half a second after it is let go, as the bottle
// lands. Adds that to the bottle's rules.
DragRules onItsShadow(DragRules rules, engine::Node& bottle, engine::Node& shadow);

class Draggable {
  public:
    // As the runner's state shows it: 0, 1, 2.
    enum class State { Resting, Held, Done };
    // The moves of its own (home, a flight onto the table) carry this tag.
    static constexpr int kMoveTag = 7160;

    // It rests from the start.
    void create(ActivityChrome& chrome, DragRules rules);
    // The parts again, when the scene has made one anew (a juice bar filled for this glass).
    void setParts(std::vector<DragPart> parts);

    // A finger comes down: a resting draggable under it is taken. True when it was.
    bool take(const Finger& finger);
    // A finger moves: the draggable it holds follows it and arrives once it meets its target.
    bool carry(const Finger& finger);
    // A finger lifts: the draggable it holds goes home.
    bool release(const Finger& finger);

    // The scene offers it again: resting, in no finger's hand.
    void reset();
    // Out of play until the scene offers it again.
    void finish();
    // Moves it, as a whole, to `at` in `seconds`; a finger that takes it on the way stops it.
    void flyTo(engine::Vec2 at, float seconds, std::function<void()> then = {});

    State state() const { return state_; }
    bool isHeld() const { return state_ == State::Held; }
    std::int64_t shown() const { return static_cast<std::int64_t>(state_); }

  private:
    void hold(int touchId);
    void placeAt(engine::Vec2 finger);
    void goHome();
    void moveAlong(engine::Vec2 at, float seconds, std::function<void()> then);
    void stopMoves();
    bool mayTake() const;

    ActivityChrome* chrome_ = nullptr;
    DragRules rules_;
    State state_ = State::Resting;
    int touchId_ = -1;
};

}  // namespace tumblekin
