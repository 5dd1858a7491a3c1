/*
 * Defines the shared game variables; resetGameState repeats every initial value by hand, so change
 * both places together.
 */
#include "Classes/shell/game_state.h"

namespace tumblekin {

float health_value = 0.0f;
float energy_value = 0.0f;
int selection_view = 0;
int Sound_Check = 1;
float ScalePixels = 100.0f;
int I5_Width = 0;

void resetGameState() {
    health_value = 0.0f;
    energy_value = 0.0f;
    selection_view = 0;
    Sound_Check = 1;
    ScalePixels = 100.0f;
    I5_Width = 0;
}

}  // namespace tumblekin
