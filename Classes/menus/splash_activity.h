#pragma once
// The first scene: the maker's splash picture with a play button drawn on it. It waits, with no
// timer, for a touch that ends on the play button; that starts the background music (the only
// place it is started) and opens the title screen.

#include <memory>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class SplashActivity : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<SplashActivity> create();
    bool init() override;

    void onKeyBack() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

  private:
    // Keeps the first touch of the set as the touch point, in the layer's own coordinates.
    void storeTouchPoint(const std::vector<engine::Touch*>& touches);
    void startGame();

    engine::Size winSize_;
    engine::Sprite* splashPicture_ = nullptr;
    engine::Sprite* playButton_ = nullptr;  // a plain sprite: the layer itself tests the touch
    engine::Vec2 touchPoint_;
    float scaleX_ = 1;
    float scaleY_ = 1;
};

}  // namespace tumblekin
