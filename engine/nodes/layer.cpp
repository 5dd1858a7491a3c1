/*
 * Keeps a layer's touch and key registrations in step with its time on stage. The enabled flags
 * record what is wanted; the setters reach the dispatchers only while the node is running, and
 * otherwise onEnter() registers from the flags. onExit() withdraws the registrations whatever the
 * flags say.
 */
#include "engine/nodes/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(hasCurrent() ? current().director().winSize() : Size{1024, 768});
}

Layer::~Layer() {
    // A layer may be destroyed when no engine is alive, and then there is no dispatcher to leave.
    if (hasCurrent())
        unregisterInput();
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher& d = current().touches();
        // registerWithTouchDispatcher() is virtual and may have registered a targeted handler
        // instead, as Menu does, so both kinds are removed.
        d.removeLayer(this);
        if (auto* target = dynamic_cast<TouchTarget*>(this))
            d.removeTargeted(target);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled)
        return;
    keypadEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled) {
        current().keys().add(this);
    } else {
        current().keys().remove(this);
    }
}

void Layer::registerWithTouchDispatcher() {
    current().touches().addLayer(this);
}

void Layer::registerInput() {
    if (touchEnabled_)
        registerWithTouchDispatcher();
    if (keypadEnabled_)
        current().keys().add(this);
}

void Layer::unregisterInput() {
    TouchDispatcher& d = current().touches();
    d.removeLayer(this);
    if (auto* target = dynamic_cast<TouchTarget*>(this))
        d.removeTargeted(target);
    current().keys().remove(this);
}

void Layer::onEnter() {
    // Register before the children, as a parent's handler of equal priority came first.
    registerInput();
    Node::onEnter();
}

void Layer::onExit() {
    unregisterInput();
    Node::onExit();
}

}  // namespace engine
