/*
 * Turns progress into a frame number and sets that frame's texture on the target sprite, but only
 * when the number changes. Empty animations and targets that are not sprites are left alone.
 */
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/sprite.h"

namespace engine {

Animate::Animate(Animation animation)
    : ActionInterval(animation.delayPerFrame * static_cast<float>(animation.frames.size()) *
                     static_cast<float>(animation.loops)),
      animation_(std::move(animation)) {}

std::unique_ptr<Animate> Animate::create(Animation animation) {
    return std::unique_ptr<Animate>(new Animate(std::move(animation)));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Makes a restart set its texture again, even for the same index.
    shown_ = -1;
}

void Animate::update(float t) {
    const int frames = static_cast<int>(animation_.frames.size());
    if (frames == 0)
        return;
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite)
        return;
    // Three frames in two loops give a total of 6: t 0.5 is index 3, the first frame again.
    const int total = frames * static_cast<int>(std::max(1u, animation_.loops));
    // An easing may take t outside 0..1: stay on the first or the last frame then.
    const int index = std::clamp(
        static_cast<int>(std::floor(t * static_cast<float>(total) + 1e-4f)), 0, total - 1);
    if (index == shown_)
        return;
    shown_ = index;
    sprite->setTexture(animation_.frames[static_cast<std::size_t>(index % frames)]);
}

}  // namespace engine
