#pragma once
// The base of timed changes to a node. An action is started once on its target (it reads its
// start values then), stepped every frame while the target is on stage, and removed when done.
// Every finite action can be restarted with startWithTarget, which is how repeats work.

#include <memory>

namespace engine {

class Node;

class Action {
  public:
    virtual ~Action() = default;
    // Binds the target and reads start values; also restarts a finished action.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once when the action finishes or is stopped.
    virtual void stop() {}
    virtual bool isDone() const = 0;
    // Advances by dt seconds of game time.
    virtual void step(float dt) = 0;
    // Applies progress t: 0 at the start, exactly 1 when the action's time ends; an easing
    // may take it below 0 or past 1 on the way (back easings overshoot).
    virtual void update(float) {}
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

class FiniteTimeAction : public Action {
  public:
    float duration() const { return duration_; }

  protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration_;
};

// An action that spreads its change over its duration.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double elapsed() const { return elapsed_; }

  protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
};

// An action that acts at once, on its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

  protected:
    ActionInstant() : FiniteTimeAction(0) {}
    bool done_ = false;
};

}  // namespace engine
