/*
 * Hands the Complete style to the shared result panel at construction; create() makes the layer
 * through createNode.
 */
#include "Classes/workouts/level_complete_screen.h"

namespace tumblekin {

LevelCompleteScreen::LevelCompleteScreen() : ResultScreen(resultStyle(ResultKind::Complete)) {}

std::unique_ptr<LevelCompleteScreen> LevelCompleteScreen::create() {
    return engine::createNode<LevelCompleteScreen>();
}

}  // namespace tumblekin
