/*
 * Differs from the success panel in the style it hands to ResultScreen, here the Failed one.
 */
#include "Classes/workouts/level_failed_screen.h"

namespace tumblekin {

LevelFailedScreen::LevelFailedScreen() : ResultScreen(resultStyle(ResultKind::Failed)) {}

std::unique_ptr<LevelFailedScreen> LevelFailedScreen::create() {
    return engine::createNode<LevelFailedScreen>();
}

}  // namespace tumblekin
