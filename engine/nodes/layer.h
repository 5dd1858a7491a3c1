#pragma once
// A node of the canvas size that can take multi-touch callbacks and the device's back key.

#include <string>
#include <utility>
#include <vector>

#include "engine/events.h"
#include "engine/nodes/node.h"
#include "engine/touch.h"

namespace engine {

// What a scene shows a player that its node tree cannot tell (a score, the seconds left), as
// name and value pairs for the headless runner's `state`.
using PlayerState = std::vector<std::pair<std::string, EventValue>>;

class Layer : public Node {
  public:
    Layer();
    ~Layer() override;
    virtual bool init() { return true; }
    static std::unique_ptr<Layer> create() { return createNode<Layer>(); }

    // Multi-touch callbacks get the touches that no swallowing handler kept.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // The back key goes to every enabled layer on stage, in the order they registered.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>&) {}
    virtual void onKeyBack() {}

    // The running scene's layer is asked for this by `state`; most scenes have nothing to add.
    virtual PlayerState playerState() const { return {}; }

    void onEnter() override;
    void onExit() override;

  protected:
    // Layers take multi-touch callbacks; menus and strips register as targeted handlers instead.
    virtual void registerWithTouchDispatcher();

  private:
    void registerInput();
    void unregisterInput();
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace engine
