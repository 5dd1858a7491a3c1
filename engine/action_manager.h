#pragma once
// Runs the actions of every node, in the order they were started.
// Actions of a node advance only while the node is on stage. Stopping an action from inside a
// call-back is safe: finished and stopped actions are removed after the pass.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    // Starts the action on the node at once (it reads its start values now) and keeps it.
    Action* add(std::unique_ptr<Action> action, Node* target);
    // Stops one action; unknown pointers are ignored.
    void remove(Action* action);
    void removeAllFromTarget(const Node* target);
    void removeByTag(int tag, const Node* target);
    Action* getByTag(int tag, const Node* target) const;
    std::size_t countFor(const Node* target) const;
    std::size_t count() const;
    // Advances every live action by dt seconds; actions started during the pass wait.
    void update(float dt);

  private:
    struct Entry {
        std::unique_ptr<Action> action;
        Node* target = nullptr;
        bool dead = false;
    };
    void sweep();

    std::vector<Entry> entries_;
    int updating_ = 0;
};

}  // namespace engine
