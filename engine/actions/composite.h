#pragma once
// Actions made of actions: sequence, spawn, repeat, repeat forever, reverse in time.

#include <memory>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

using FiniteActions = std::vector<std::unique_ptr<FiniteTimeAction>>;

template <class... A>
FiniteActions finiteActions(std::unique_ptr<A>... parts) {
    FiniteActions list;
    (list.push_back(std::move(parts)), ...);
    return list;
}

// Runs its parts one after the other; lasts as long as all of them together.
class Sequence : public ActionInterval {
  public:
    template <class... A>
    static std::unique_ptr<Sequence> create(std::unique_ptr<A>... parts) {
        return createWithList(finiteActions(std::move(parts)...));
    }
    static std::unique_ptr<Sequence> createWithList(FiniteActions parts);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    explicit Sequence(FiniteActions parts);
    FiniteActions parts_;
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts together; lasts as long as its longest part.
class Spawn : public ActionInterval {
  public:
    template <class... A>
    static std::unique_ptr<Spawn> create(std::unique_ptr<A>... parts) {
        return createWithList(finiteActions(std::move(parts)...));
    }
    static std::unique_ptr<Spawn> createWithList(FiniteActions parts);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    explicit Spawn(FiniteActions parts);
    FiniteActions parts_;
    std::vector<bool> finished_;
};

// Runs its action n times in a row.
class Repeat : public ActionInterval {
  public:
    static std::unique_ptr<Repeat> create(std::unique_ptr<FiniteTimeAction> inner, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    Repeat(std::unique_ptr<FiniteTimeAction> inner, unsigned times);
    std::unique_ptr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned finishedRuns_ = 0;
};

// Runs its action again and again until stopped.
class RepeatForever : public Action {
  public:
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<ActionInterval> inner);
    void startWithTarget(Node* target) override;
    bool isDone() const override { return false; }
    void step(float dt) override;

  private:
    explicit RepeatForever(std::unique_ptr<ActionInterval> inner) : inner_(std::move(inner)) {}
    std::unique_ptr<ActionInterval> inner_;
};

// Plays its action backwards in time (progress 1 - t).
class ReverseTime : public ActionInterval {
  public:
    static std::unique_ptr<ReverseTime> create(std::unique_ptr<FiniteTimeAction> inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    explicit ReverseTime(std::unique_ptr<FiniteTimeAction> inner);
    std::unique_ptr<FiniteTimeAction> inner_;
};

}  // namespace engine
