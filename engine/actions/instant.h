#pragma once
// Actions that act at once: show, hide, call-backs.

#include <functional>
#include <memory>
#include <utility>

#include "engine/actions/action.h"

namespace engine {

class Show : public ActionInstant {
  public:
    static std::unique_ptr<Show> create();
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static std::unique_ptr<Hide> create();
    void update(float t) override;
};

// Calls a function; the node-taking form gets the action's target.
class CallFunc : public ActionInstant {
  public:
    static std::unique_ptr<CallFunc> create(std::function<void()> fn);
    static std::unique_ptr<CallFunc> create(std::function<void(Node*)> fn);
    // With data: the value is kept by the action and handed to the call.
    template <class T>
    static std::unique_ptr<CallFunc> createWithData(std::function<void(Node*, const T&)> fn,
                                                    T data) {
        return create(std::function<void(Node*)>(
            [fn = std::move(fn), data = std::move(data)](Node* n) { fn(n, data); }));
    }
    void update(float t) override;

  private:
    explicit CallFunc(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    std::function<void(Node*)> fn_;
};

}  // namespace engine
