/*
 * Turns finger events into the moves of one dragged thing through a small state machine. A finger
 * that takes it leads from Resting to Held, meeting the target leads on to Done, and letting go
 * leads back to Resting and starts the way home. The id of the holding finger is kept only while
 * it is held, which is how other fingers are turned away. create has to come before the finger
 * events, and the nodes named in the rules must live as long as they are used.
 */
#include "Classes/care/draggable.h"

#include <utility>

#include "engine/actions/actions.h"

namespace tumblekin {

using namespace engine;

namespace {

constexpr int kCarriedBottleZ = 100;
constexpr float kShadowBack = 0.5f;

}  // namespace

bool meets(const Node& a, const Node& b) {
    return a.boundingBox().intersectsRect(b.boundingBox());
}

// The hooks hold references, so both nodes must outlive the returned rules. An onTaken already set
// is kept and runs second; onCarried and onLetGo are replaced.
DragRules onItsShadow(DragRules rules, Node& bottle, Node& shadow) {
    // A bottle taken again on its way home must not get its shadow back in the hand.
    rules.onTaken = [&shadow, taken = std::move(rules.onTaken)] {
        shadow.stopAllActions();
        if (taken)
            taken();
    };
    rules.onCarried = [&bottle, &shadow] {
        bottle.setZOrder(kCarriedBottleZ);
        shadow.setVisible(false);
    };
    rules.onLetGo = [&bottle, &shadow] {
        bottle.setZOrder(0);
        shadow.runAction(Sequence::create(DelayTime::create(kShadowBack), Show::create()));
    };
    return rules;
}

void Draggable::create(ActivityChrome& chrome, DragRules rules) {
    chrome_ = &chrome;
    rules_ = std::move(rules);
    state_ = State::Resting;
    touchId_ = -1;
}

void Draggable::setParts(std::vector<DragPart> parts) {
    rules_.parts = std::move(parts);
}

bool Draggable::mayTake() const {
    return state_ == State::Resting && (!rules_.offered || rules_.offered());
}

bool Draggable::take(const Finger& finger) {
    // Things taken by a move are left to carry. The check for no parts must stand before front(),
    // which needs a part to return.
    if (rules_.takenByAnyMove || !mayTake() || rules_.parts.empty() ||
        !rules_.parts.front().node->boundingBox().containsPoint(finger.at))
        return false;
    hold(finger.id);
    return true;
}

void Draggable::hold(int touchId) {
    state_ = State::Held;
    touchId_ = touchId;
    // Stopping a move also drops the callback at its end, so a thing caught on its way home never
    // reports onHome for that trip.
    stopMoves();
    if (rules_.onTaken)
        rules_.onTaken();
}

bool Draggable::carry(const Finger& finger) {
    if (rules_.takenByAnyMove && mayTake())
        hold(finger.id);
    if (state_ != State::Held || touchId_ != finger.id)
        return false;
    // Nothing dragged over the menu button may press it; every touch up shows it again.
    chrome_->setMenuButtonShown(false);
    // The parts move before the target test, so the boxes compared are those of this very move.
    placeAt(finger.at);
    if (rules_.onCarried)
        rules_.onCarried();
    Node* hits = rules_.hits != nullptr ? rules_.hits : rules_.parts.front().node;
    if (rules_.target != nullptr && meets(*hits, *rules_.target)) {
        // The state is settled before the hook runs, so an onArrived that calls reset() has the
        // last word.
        state_ = State::Done;
        touchId_ = -1;
        if (rules_.onArrived)
            rules_.onArrived();
    }
    return true;
}

bool Draggable::release(const Finger& finger) {
    if (state_ != State::Held || touchId_ != finger.id)
        return false;
    // Set before the hook, so an onLetGo that calls finish() stays Done, though the parts still go
    // home.
    state_ = State::Resting;
    touchId_ = -1;
    if (rules_.onLetGo)
        rules_.onLetGo();
    goHome();
    return true;
}

void Draggable::reset() {
    state_ = State::Resting;
    touchId_ = -1;
}

void Draggable::finish() {
    state_ = State::Done;
    touchId_ = -1;
}

void Draggable::flyTo(Vec2 at, float seconds, std::function<void()> then) {
    // The state stays as it is: a resting thing can be caught in flight, a finished one cannot.
    stopMoves();
    moveAlong(at, seconds, std::move(then));
}

void Draggable::placeAt(Vec2 finger) {
    for (const DragPart& part : rules_.parts)
        part.node->setPosition(finger + part.offset);
}

void Draggable::goHome() {
    if (!rules_.home)
        return;
    if (rules_.homeTime <= 0) {
        placeAt(*rules_.home);
        if (rules_.onHome)
            rules_.onHome();
        return;
    }
    // onHome is passed by value, so the rules keep it for the next trip.
    moveAlong(*rules_.home, rules_.homeTime, rules_.onHome);
}

// Every part moves to `at` plus its offset; the first one then runs `then`.
void Draggable::moveAlong(Vec2 at, float seconds, std::function<void()> then) {
    for (std::size_t i = 0; i < rules_.parts.size(); ++i) {
        const DragPart& part = rules_.parts[i];
        std::unique_ptr<Action> move;
        // Only the first part carries the callback, so it runs once however many parts move.
        if (i == 0 && then) {
            move =
                Sequence::create(MoveTo::create(seconds, at + part.offset), CallFunc::create(then));
        } else {
            move = MoveTo::create(seconds, at + part.offset);
        }
        // The tag lets stopMoves end these moves and spare other actions on the node.
        part.node->runAction(std::move(move))->setTag(kMoveTag);
    }
}

void Draggable::stopMoves() {
    for (const DragPart& part : rules_.parts) {
        while (part.node->actionByTag(kMoveTag) != nullptr)
            part.node->stopActionByTag(kMoveTag);
    }
}

}  // namespace tumblekin
