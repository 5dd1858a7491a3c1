#pragma once
// The game variables shared by every scene for the life of the process. None is ever saved:
// a new process starts at health 0, energy 0 and sound on.

namespace tumblekin {

extern float health_value;  // the character's health in percent, 0..100
extern float energy_value;  // the character's energy in percent, 0..100

// Both gauges are percentages that their bars show whole: neither goes past this.
inline constexpr float kGaugeMost = 100;
extern int selection_view;  // the workout that ran last, 1..8 (see the result screens' replay)
extern int Sound_Check;     // 1 = sound on, 0 = off
extern float ScalePixels;   // the host's banner scale request in percent, less one
extern int I5_Width;        // a wide-screen margin that nothing assigns: always 0

// Puts every variable back to its value at process start (tests start from here).
void resetGameState();

}  // namespace tumblekin
