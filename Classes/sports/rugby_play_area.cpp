/*
 * Binds the shared catch game to the rugby rows and supplies the factories that make it as a node
 * or inside a scene.
 */
#include "Classes/sports/rugby_play_area.h"

#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

Rugby_PlayArea::Rugby_PlayArea() : CatchGame(sportVariant(SportKind::Rugby)) {}

std::unique_ptr<engine::Scene> Rugby_PlayArea::scene() {
    return sceneHolding<Rugby_PlayArea>();
}

std::unique_ptr<Rugby_PlayArea> Rugby_PlayArea::create() {
    return engine::createNode<Rugby_PlayArea>();
}

}  // namespace tumblekin
