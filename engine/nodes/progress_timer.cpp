/*
 * Wraps a sprite and shows only a share of its picture, set by a percentage. The timer owns the
 * sprite but keeps it beside the node tree: draw() copies the sprite's picture settings into one
 * ProgressDraw command and adds the shape settings, so a renderer works out the visible part.
 * Opacity and colour set on the timer are passed on to the sprite, which is where draw() reads
 * them.
 */
#include "engine/nodes/progress_timer.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {

ProgressTimer::ProgressTimer() {
    setAnchorPoint({0.5f, 0.5f});
}

std::unique_ptr<ProgressTimer> ProgressTimer::create(std::unique_ptr<Sprite> sprite) {
    return createNode<ProgressTimer>(std::move(sprite));
}

bool ProgressTimer::init(std::unique_ptr<Sprite> sprite) {
    // No sprite shows nothing, like a sprite of a missing image.
    sprite_ = sprite ? std::move(sprite) : Sprite::create();
    // Size, opacity and colour are copied once here; the last two overwrite the sprite's own with
    // what the timer already holds.
    setContentSize(sprite_->contentSize());
    sprite_->setOpacity(opacity());
    sprite_->setColor(color());
    return true;
}

void ProgressTimer::setPercentage(float p) {
    // NaN fails both comparisons and reads as empty.
    percentage_ = p >= 0 ? std::min(p, 100.0f) : 0.0f;
}

void ProgressTimer::setOpacity(std::uint8_t o) {
    Node::setOpacity(o);
    // The sprite is null until init() has run; init() then hands over the values stored in the
    // node.
    if (sprite_)
        sprite_->setOpacity(o);
}

void ProgressTimer::setColor(Color3B c) {
    Node::setColor(c);
    if (sprite_)
        sprite_->setColor(c);
}

void ProgressTimer::draw(DrawList& out, const Affine& world) const {
    if (!sprite_ || !sprite_->texture())
        return;
    const Color3B tint = sprite_->color();
    // The timer's own world transform is used, so the sprite's position, scale and rotation play
    // no part.
    SpriteDraw image{sprite_->texture(),     world,
                     sprite_->contentSize(), Color4B{tint.r, tint.g, tint.b, sprite_->opacity()},
                     sprite_->isFlipX(),     sprite_->isFlipY(),
                     sprite_->blendFunc()};
    out.add(ProgressDraw{std::move(image), type_ == ProgressType::Radial, percentage_, midpoint_,
                         barChangeRate_, reverse_});
}

void ProgressTimer::describe(NodeDescription& out) const {
    Node::describe(out);
    out.percentage = percentage_;
    if (sprite_ && !sprite_->imageName().empty())
        out.image = sprite_->imageName();
    if (type_ == ProgressType::Radial) {
        out.progressKind = "radial";
    } else {
        out.progressKind = "bar";
        out.midpoint = midpoint_;
        out.barChangeRate = barChangeRate_;
    }
}

}  // namespace engine
