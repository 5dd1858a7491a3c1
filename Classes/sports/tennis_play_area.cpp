/*
 * Binds the shared catch game to the tennis rows and supplies the factories that make it as a node
 * or inside a scene.
 */
#include "Classes/sports/tennis_play_area.h"

#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

Tennis_PlayArea::Tennis_PlayArea() : CatchGame(sportVariant(SportKind::Tennis)) {}

std::unique_ptr<engine::Scene> Tennis_PlayArea::scene() {
    return sceneHolding<Tennis_PlayArea>();
}

std::unique_ptr<Tennis_PlayArea> Tennis_PlayArea::create() {
    return engine::createNode<Tennis_PlayArea>();
}

}  // namespace tumblekin
