#pragma once
// The layer every activity scene is built on. It owns the scene's ActivityChrome, sends the back
// key to it and does the chrome's touch bookkeeping at the start of every touch phase; the scene
// then gets the phase through its hooks, once for each finger of the phase, in canvas
// coordinates.
//
// A touch that the host cancels, and a touch lost on the way (its id comes down again without
// having come up, as after an app paused mid-drag), end for the scene as if the finger had
// lifted where it was last seen: whatever it held goes back where it belongs.

#include <map>
#include <vector>

#include "Classes/widgets/activity_chrome.h"
#include "engine/math.h"
#include "engine/nodes/layer.h"
#include "engine/touch.h"

namespace tumblekin {

// One finger of a touch phase: its touch id, where it is and where it was one phase before.
struct Finger {
    int id = 0;
    engine::Vec2 at;
    engine::Vec2 from;
};

class ActivityLayer : public engine::Layer {
  public:
    ActivityChrome& chrome() { return chrome_; }

    void onKeyBack() final;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) final;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) final;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) final;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) final;

  protected:
    explicit ActivityLayer(ActivityKind kind);

    // The scene's own handling of a touch phase, finger by finger, after the chrome's
    // bookkeeping.
    virtual void touchDown(const Finger& /*finger*/) {}
    virtual void touchMove(const Finger& /*finger*/) {}
    virtual void touchUp(const Finger& /*finger*/) {}

  private:
    static Finger fingerOf(const engine::Touch& touch);
    // Each finger that went down and has not come up yet, where it was last seen.
    std::map<int, engine::Vec2> fingersDown_;
    ActivityChrome chrome_;
};

}  // namespace tumblekin
