/*
 * Declares the easing curves and the action that applies one of them to another action. `Ease`
 * owns the inner action and passes it start, stop and reshaped progress; the small structs below
 * only pick a curve and return an ordinary `Ease`, so they hold no state.
 */
#pragma once
// Easings: wrappers that reshape their action's progress curve, keeping its duration.

#include <memory>

#include "engine/actions/action.h"

namespace engine {

// The Back curves leave the range 0 to 1 on the way, so an inner action must cope with progress
// outside it; the Bounce curves stay inside.
enum class EaseCurve { BackIn, BackOut, BackInOut, BounceOut, BounceInOut, Linear };

// The curve itself, t in [0, 1].
float easeValue(EaseCurve curve, float t);

class Ease : public ActionInterval {
  public:
    static std::unique_ptr<Ease> create(EaseCurve curve, std::unique_ptr<ActionInterval> inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    Ease(EaseCurve curve, std::unique_ptr<ActionInterval> inner);
    EaseCurve curve_;
    std::unique_ptr<ActionInterval> inner_;
};

// Never needs an instance: `create` takes ownership of the action and fixes the curve.
struct EaseBackIn {
    static auto create(std::unique_ptr<ActionInterval> a) {
        return Ease::create(EaseCurve::BackIn, std::move(a));
    }
};
struct EaseBackOut {
    static auto create(std::unique_ptr<ActionInterval> a) {
        return Ease::create(EaseCurve::BackOut, std::move(a));
    }
};
struct EaseBackInOut {
    static auto create(std::unique_ptr<ActionInterval> a) {
        return Ease::create(EaseCurve::BackInOut, std::move(a));
    }
};
struct EaseBounceOut {
    static auto create(std::unique_ptr<ActionInterval> a) {
        return Ease::create(EaseCurve::BounceOut, std::move(a));
    }
};
struct EaseBounceInOut {
    static auto create(std::unique_ptr<ActionInterval> a) {
        return Ease::create(EaseCurve::BounceInOut, std::move(a));
    }
};
// The plain bounce wrapper leaves its action's timing unchanged.
struct EaseBounce {
    static auto create(std::unique_ptr<ActionInterval> a) {
        return Ease::create(EaseCurve::Linear, std::move(a));
    }
};

}  // namespace engine
