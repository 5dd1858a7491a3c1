#pragma once
// The layer every activity scene is built on. It owns the scene's ActivityChrome, sends the back
// key to it and does the chrome's touch bookkeeping at the start of every touch phase; the scene
// then gets the phase through its hooks, with the touch point already in canvas coordinates.

#include <vector>

#include "Classes/widgets/activity_chrome.h"
#include "engine/math.h"
#include "engine/nodes/layer.h"
#include "engine/touch.h"

namespace tumblekin {

class ActivityLayer : public engine::Layer {
  public:
    ActivityChrome& chrome() { return chrome_; }

    void onKeyBack() final;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) final;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) final;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) final;

  protected:
    explicit ActivityLayer(ActivityKind kind);

    // The scene's own handling of a touch phase, after the chrome has remembered the point.
    virtual void touchDown(engine::Vec2 /*at*/) {}
    // `from` is the point of the phase before, for scenes that follow the finger's way.
    virtual void touchMove(engine::Vec2 /*from*/, engine::Vec2 /*at*/) {}
    virtual void touchUp() {}

  private:
    ActivityChrome chrome_;
};

}  // namespace tumblekin
