/*
 * Binds the shared catch game to the basketball rows; all play comes from the base class, and
 * these members only construct it.
 */
#include "Classes/sports/basket_ball_play_area.h"

#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

BasketBall_PlayArea::BasketBall_PlayArea() : CatchGame(sportVariant(SportKind::BasketBall)) {}

std::unique_ptr<engine::Scene> BasketBall_PlayArea::scene() {
    return sceneHolding<BasketBall_PlayArea>();
}

std::unique_ptr<BasketBall_PlayArea> BasketBall_PlayArea::create() {
    return engine::createNode<BasketBall_PlayArea>();
}

}  // namespace tumblekin
