#pragma once
// Frame animation: shows a list of image files one after the other on a sprite. The sprite
// stays on the last frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

struct Animation {
    std::vector<std::string> frames;
    float delayPerFrame = 0.1f;
    unsigned loops = 1;
};

class Animate : public ActionInterval {
  public:
    static std::unique_ptr<Animate> create(Animation animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    const Animation& animation() const { return animation_; }

  private:
    explicit Animate(Animation animation);
    Animation animation_;
    int shown_ = -1;
};

}  // namespace engine
