/*
 * Composes the grow-and-settle scaling and its endless version.
 */
#include "Classes/widgets/bounce.h"

#include "Classes/widgets/design_factors.h"

namespace tumblekin {

using namespace engine;

std::unique_ptr<Sequence> bounceTo(float seconds, float times) {
    const Vec2 f = designFactors();
    return Sequence::create(EaseBackOut::create(ScaleTo::create(seconds, times * f.x, times * f.y)),
                            EaseBackOut::create(ScaleTo::create(0.1f, f.x, f.y)));
}

void pulseForever(Node& node, float times) {
    // An earlier pulse would otherwise keep scaling the node alongside the new one. A full cycle
    // takes 0.3 s.
    node.stopAllActions();
    node.runAction(RepeatForever::create(bounceTo(0.2f, times)));
}

}  // namespace tumblekin
