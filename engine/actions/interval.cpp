/*
 * Computes the values of actions that change a node's position, scale, rotation or opacity over
 * time. `startWithTarget` records the node's state and, for the "to" actions, derives the change
 * still needed; `update` then works out the value for t from that start rather than from the last
 * value. Starting must therefore come before the first update, and a new start measures the node
 * afresh. Position actions also carry an offset for movement that others caused between steps.
 */
#include "engine/actions/interval.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/node.h"

namespace engine {

namespace {

PointD toDouble(Vec2 v) {
    return {v.x, v.y};
}

// From a towards b by t; exactly b at t = 1, beyond b for t > 1.
double along(double a, double b, float t) {
    return a + (b - a) * static_cast<double>(t);
}

// Whatever else moved the node since our last step stays: position actions stack.
void addOutsideChange(const Node& target, Vec2 previous, PointD& offset) {
    const Vec2 now = target.position();
    offset.x += static_cast<double>(now.x) - previous.x;
    offset.y += static_cast<double>(now.y) - previous.y;
}

// Returns the rounded float position, not the doubles, so that the next comparison with the node
// does not take rounding for an outside change.
Vec2 placeAt(Node& target, double x, double y) {
    const Vec2 next{static_cast<float>(x), static_cast<float>(y)};
    target.setPosition(next);
    return next;
}

}  // namespace

std::unique_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return std::unique_ptr<MoveBy>(new MoveBy(duration, toDouble(delta)));
}

// Clearing `offset_` matters when the action is started again: outside movement from the earlier
// run is already part of the new start.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = target->position();
    start_ = toDouble(previous_);
    offset_ = {};
}

void MoveBy::update(float t) {
    // Must run before the node is placed, while its position still shows what others did. With
    // start 100 and delta 10, t = 0.5 places it at 105; if another action makes that 108, the
    // offset becomes 3 and t = 1 gives 113.
    addOutsideChange(*target_, previous_, offset_);
    previous_ = placeAt(*target_, start_.x + delta_.x * static_cast<double>(t) + offset_.x,
                        start_.y + delta_.y * static_cast<double>(t) + offset_.y);
}

std::unique_ptr<MoveTo> MoveTo::create(float duration, Vec2 destination) {
    return std::unique_ptr<MoveTo>(new MoveTo(duration, destination));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs `start_`, so the base start comes first. From 30 to 100 the delta is 70, taken anew at
    // each start.
    delta_ = {end_.x - start_.x, end_.y - start_.y};
}

std::unique_ptr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return std::unique_ptr<JumpBy>(new JumpBy(duration, toDouble(delta), height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = target->position();
    start_ = toDouble(previous_);
    offset_ = {};
}

void JumpBy::update(float t) {
    // Every hop ends on the line: the fraction of the current hop is 0 at t = 1.
    const double frac = std::fmod(static_cast<double>(t) * jumps_, 1.0);
    // A parabola that is 0 at both ends of a hop and `height_` in the middle: with 2 jumps, t =
    // 0.25 gives frac 0.5 and 4 * 0.5 * 0.5 = 1 times the height.
    const double hop = height_ * 4 * frac * (1 - frac);
    addOutsideChange(*target_, previous_, offset_);
    // The hop is part of `previous_` but not of `offset_`, so the next step does not count it as
    // outside movement.
    previous_ = placeAt(*target_, start_.x + delta_.x * static_cast<double>(t) + offset_.x,
                        start_.y + delta_.y * static_cast<double>(t) + offset_.y + hop);
}

std::unique_ptr<JumpTo> JumpTo::create(float duration, Vec2 destination, float height, int jumps) {
    return std::unique_ptr<JumpTo>(new JumpTo(duration, destination, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = {end_.x - start_.x, end_.y - start_.y};
}

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return std::unique_ptr<ScaleTo>(new ScaleTo(duration, scale, scale));
}

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return std::unique_ptr<ScaleTo>(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    // Exactly the target at t = 1, so "already at that scale" checks hold.
    target_->setScale(static_cast<float>(along(startX_, endX_, t)),
                      static_cast<float>(along(startY_, endY_, t)));
}

std::unique_ptr<RotateTo> RotateTo::create(float duration, float degrees) {
    return std::unique_ptr<RotateTo>(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start within one turn, then go the short way round.
    start_ = std::fmod(target->rotation(), 360.0f);
    // From 350 to 10 the difference is -340, corrected to 20, so the node ends at 370, the same
    // direction as 10. A difference of exactly 180 either way is left alone.
    diff_ = end_ - start_;
    if (diff_ > 180)
        diff_ -= 360;
    if (diff_ < -180)
        diff_ += 360;
}

void RotateTo::update(float t) {
    target_->setRotation(start_ + diff_ * t);
}

std::unique_ptr<RotateBy> RotateBy::create(float duration, float degrees) {
    return std::unique_ptr<RotateBy>(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not reduced to one turn, and neither is the delta: 720 degrees really turns twice.
    start_ = target->rotation();
}

void RotateBy::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

std::unique_ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return std::unique_ptr<FadeTo>(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->opacity();
}

void FadeTo::update(float t) {
    // An overshooting easing cannot go past fully clear or fully opaque.
    const double value = std::clamp(along(start_, end_, t), 0.0, 255.0);
    // Rounds to the nearest step instead of cutting off; the clamp comes first because the
    // narrowing cast would wrap a value such as 260.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

std::unique_ptr<FadeIn> FadeIn::create(float duration) {
    return std::unique_ptr<FadeIn>(new FadeIn(duration));
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Replaces the opacity that the base start has just read, so it has to follow that call.
    start_ = 0;
    target->setOpacity(0);  // no frame shows it opaque before the fade begins
}

std::unique_ptr<DelayTime> DelayTime::create(float duration) {
    return std::unique_ptr<DelayTime>(new DelayTime(duration));
}

}  // namespace engine
