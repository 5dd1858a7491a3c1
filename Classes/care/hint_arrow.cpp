/*
 * Moves one arrow sprite through endless action sequences. create has to run first, since the
 * other methods work on the sprite it stores. bob and park leave the rotation alone, so a turn
 * left by a swing lasts until someone resets it.
 */
#include "Classes/care/hint_arrow.h"

#include <memory>

#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "engine/actions/actions.h"

namespace tumblekin {

using namespace engine;

Sprite& HintArrow::create(Node& scene, Vec2 at, int z) {
    arrow_ = addPicture(scene, "arrow_image.png", at, z);
    return *arrow_;
}

void HintArrow::bob(const ArrowBob& bob) {
    arrow_->stopAllActions();
    if (bob.placeFirst)
        arrow_->setPosition(bob.at);
    // A bob at (545, 142) rises to (555, 152) and comes back.
    const Vec2 up = bob.at + Vec2{10, 10};
    std::unique_ptr<ActionInterval> rise = MoveTo::create(0.3f, up);
    if (bob.eased)
        rise = EaseBackInOut::create(std::move(rise));
    std::unique_ptr<Sequence> once =
        bob.showsEachTime
            ? Sequence::create(Show::create(), std::move(rise), MoveTo::create(0.3f, bob.at))
            : Sequence::create(std::move(rise), MoveTo::create(0.3f, bob.at));
    arrow_->runAction(RepeatForever::create(std::move(once)));
}

void HintArrow::swing(const ArrowSwing& swing) {
    arrow_->setPosition(swing.from);
    if (swing.startRotation)
        arrow_->setRotation(*swing.startRotation);
    arrow_->stopAllActions();
    const float height = swing.height * designFactors().y;
    // MoveTo covers the distance; JumpBy over no distance adds only the hop on top of it.
    std::unique_ptr<Spawn> travel =
        swing.turns
            ? Spawn::create(MoveTo::create(1.0f, swing.to), JumpBy::create(1.0f, {0, 0}, height, 1),
                            RotateTo::create(1.0f, kTurnedRotation))
            : Spawn::create(MoveTo::create(1.0f, swing.to),
                            JumpBy::create(1.0f, {0, 0}, height, 1));
    // The steps are gathered in a list because the first is optional. One round lasts 0.9 + 1 +
    // 0.5 + 0.1 + 0.1 + 0.5 = 3.1 s.
    FiniteActions steps;
    if (swing.leadingShow)
        steps.push_back(Show::create());
    steps.push_back(DelayTime::create(0.9f));
    steps.push_back(std::move(travel));
    steps.push_back(DelayTime::create(0.5f));
    steps.push_back(Hide::create());
    steps.push_back(MoveTo::create(0.1f, swing.from));
    steps.push_back(RotateTo::create(0.1f, swing.endRotation));
    steps.push_back(Show::create());
    steps.push_back(DelayTime::create(0.5f));
    arrow_->runAction(RepeatForever::create(Sequence::createWithList(std::move(steps))));
}

void HintArrow::park(Vec2 far) {
    arrow_->stopAllActions();
    arrow_->setPosition(far);
}

void HintArrow::stopAndHide() {
    arrow_->stopAllActions();
    arrow_->setVisible(false);
}

}  // namespace tumblekin
