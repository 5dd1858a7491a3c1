/*
 * Creates a panel above the canvas and schedules its drop; the parent owns it, and the returned
 * pointer only refers to it.
 */
#include "Classes/widgets/drop_in_panel.h"

#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

Layer* addDropInPanel(Node& parent, std::function<void()> landed) {
    Layer* panel = parent.addChild(Layer::create());
    panel->setContentSize(director().winSize());
    panel->setPosition(0, 1024);
    auto drop = EaseBackOut::create(MoveTo::create(kDropInTime, {0, 0}));
    // An empty function must not reach CallFunc, so it gets a sequence without one. Otherwise
    // landed runs after 1.5 s.
    if (landed) {
        panel->runAction(Sequence::create(DelayTime::create(kDropInDelay), std::move(drop),
                                          CallFunc::create(std::move(landed))));
    } else {
        panel->runAction(Sequence::create(DelayTime::create(kDropInDelay), std::move(drop)));
    }
    return panel;
}

}  // namespace tumblekin
