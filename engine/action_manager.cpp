/*
 * Owns the running actions in one list and steps them in the order they were added. Removal marks
 * an entry dead and stops its action at once, while sweep erases the entry later if a pass is
 * under way. Lookups and counts skip dead entries, so a removed action is gone for callers
 * straight away.
 */
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/nodes/node.h"

namespace engine {

// Defined here because destroying the entries needs the full Action type, which the header only
// declares.
ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

Action* ActionManager::add(std::unique_ptr<Action> action, Node* target) {
    Action* raw = action.get();
    raw->startWithTarget(target);
    entries_.push_back({std::move(action), target, false});
    return raw;
}

void ActionManager::remove(Action* action) {
    for (Entry& e : entries_) {
        if (e.action.get() == action && !e.dead) {
            e.dead = true;
            e.action->stop();
        }
    }
    sweep();
}

void ActionManager::removeAllFromTarget(const Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target && !e.dead) {
            e.dead = true;
            e.action->stop();
        }
    }
    sweep();
}

void ActionManager::removeByTag(int tag, const Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target && !e.dead && e.action->tag() == tag) {
            e.dead = true;
            e.action->stop();
            break;
        }
    }
    sweep();
}

Action* ActionManager::getByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_) {
        if (e.target == target && !e.dead && e.action->tag() == tag)
            return e.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::countFor(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return e.target == target && !e.dead; }));
}

std::size_t ActionManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::update(float dt) {
    ++updating_;
    // Actions added during the pass land beyond this count, and nothing is erased before the pass
    // ends, so the indexes stay valid.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The dead test comes first, so the target of a removed entry is not touched.
        if (entries_[i].dead || !entries_[i].target->isRunning())
            continue;
        // The vector may grow during the step; the action itself stays where it is.
        Action* action = entries_[i].action.get();
        action->step(dt);
        // An action removed during its own step has had its stop already and must not get a second
        // one.
        if (!entries_[i].dead && action->isDone()) {
            entries_[i].dead = true;
            action->stop();
        }
    }
    --updating_;
    sweep();
}

void ActionManager::sweep() {
    // A counter rather than a flag: with nested updates only the outermost one erases.
    if (updating_ > 0)
        return;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace engine
