/*
 * Turns linear progress into eased progress and feeds it to a wrapped action. Each `update` maps t
 * through `easeValue` and hands the result to the inner action, which gets only start, update and
 * stop from here. The wrapper's duration is the inner one's, so only the pace within it changes.
 */
#include "engine/actions/ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at 1, so the value falls and rises without a jump: at t = 2 / 2.75 the
// second arc gives 0.25 + 0.75 = 1.
float bounceTime(float t) {
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

// Every curve gives exactly 1 at t = 1, tested up front where float rounding could miss it. BackIn
// dips below 0 first: t = 0.5 gives about -0.088.
float easeValue(EaseCurve curve, float t) {
    switch (curve) {
        case EaseCurve::BackIn:
            return t == 1 ? 1 : t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case EaseCurve::BackOut: {
            if (t == 1)
                return 1;
            float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case EaseCurve::BackInOut: {
            const float s = kBackOvershoot * 1.525f;
            if (t == 1)
                return 1;
            float u = t * 2;
            if (u < 1)
                return (u * u * ((s + 1) * u - s)) / 2;
            u -= 2;
            return (u * u * ((s + 1) * u + s)) / 2 + 1;
        }
        case EaseCurve::BounceOut:
            return t == 1 ? 1 : bounceTime(t);
        case EaseCurve::BounceInOut:
            if (t == 1)
                return 1;
            return t < 0.5f ? (1 - bounceTime(1 - t * 2)) * 0.5f
                            : bounceTime(t * 2 - 1) * 0.5f + 0.5f;
        case EaseCurve::Linear:
            return t;
    }
    return t;
}

// `inner` must not be null: its duration is read for the base class before the pointer is moved
// into `inner_`.
Ease::Ease(EaseCurve curve, std::unique_ptr<ActionInterval> inner)
    : ActionInterval(inner->duration()), curve_(curve), inner_(std::move(inner)) {}

std::unique_ptr<Ease> Ease::create(EaseCurve curve, std::unique_ptr<ActionInterval> inner) {
    return std::unique_ptr<Ease>(new Ease(curve, std::move(inner)));
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void Ease::update(float t) {
    inner_->update(easeValue(curve_, t));
}

}  // namespace engine
