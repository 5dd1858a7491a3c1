/*
 * Binds the shared catch game to the football rows and supplies the factories that make it as a
 * node or inside a scene.
 */
#include "Classes/sports/foot_ball_play_area.h"

#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

FootBall_PlayArea::FootBall_PlayArea() : CatchGame(sportVariant(SportKind::FootBall)) {}

std::unique_ptr<engine::Scene> FootBall_PlayArea::scene() {
    return sceneHolding<FootBall_PlayArea>();
}

std::unique_ptr<FootBall_PlayArea> FootBall_PlayArea::create() {
    return engine::createNode<FootBall_PlayArea>();
}

}  // namespace tumblekin
