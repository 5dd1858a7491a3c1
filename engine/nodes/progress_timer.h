#pragma once
// Shows part of a sprite: radial (clockwise from twelve o'clock) or bar (growing from the
// midpoint along the bar change rate). Percentage 0 to 100.

#include <memory>
#include <string>

#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

namespace engine {

enum class ProgressType { Radial, Bar };

class ProgressTimer : public Node {
public:
    ProgressTimer();
    static std::unique_ptr<ProgressTimer> create(std::unique_ptr<Sprite> sprite);
    bool init(std::unique_ptr<Sprite> sprite);

    ProgressType type() const { return type_; }
    void setType(ProgressType t) { type_ = t; }
    float percentage() const { return percentage_; }
    void setPercentage(float p);
    // Where the bar grows from (0..1 of the sprite), e.g. (0, 1) with rate (1, 0) fills from the left.
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 barChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(Vec2 r) { barChangeRate_ = r; }
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool r) { reverse_ = r; }
    Sprite* sprite() const { return sprite_.get(); }
    void setOpacity(std::uint8_t o) override;
    void setColor(Color3B c) override;

    void describe(NodeDescription& out) const override;

protected:
    void draw(DrawList& out, const Affine& world) const override;

private:
    std::unique_ptr<Sprite> sprite_;
    ProgressType type_ = ProgressType::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
