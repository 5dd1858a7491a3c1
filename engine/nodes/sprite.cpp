/*
 * Ties a node to a texture and emits one draw command for it. Both setTexture() overloads change
 * texture, name and content size together, and draw() stretches the picture over that content
 * size. Without a texture the size is zero and nothing is drawn.
 */
#include "engine/nodes/sprite.h"

#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

std::unique_ptr<Sprite> Sprite::create() {
    return std::make_unique<Sprite>();
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->init(file);
    return sprite;
}

// Returns true even when no texture was loaded.
bool Sprite::init(const std::string& file) {
    setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    // The name is kept even if loading fails, so describe() still reports which file was asked
    // for.
    imageName_ = file;
    texture_ = current().textures().load(file);
    setContentSize(texture_ ? texture_->size : Size{});
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    imageName_ = texture_ ? texture_->name : std::string();
    setContentSize(texture_ ? texture_->size : Size{});
}

void Sprite::draw(DrawList& out, const Affine& world) const {
    if (!texture_)
        return;
    const Color3B tint = color();
    out.add(SpriteDraw{texture_, world, contentSize(), Color4B{tint.r, tint.g, tint.b, opacity()},
                       flipX_, flipY_, blend_});
}

void Sprite::describe(NodeDescription& out) const {
    Node::describe(out);
    if (!imageName_.empty())
        out.image = imageName_;
    out.flipX = flipX_;
    out.flipY = flipY_;
}

}  // namespace engine
