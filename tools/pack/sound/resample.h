// Changing a sound's sample rate to the pack's (windowed-sinc interpolation).
#pragma once

#include "wave.h"

namespace tumblekin::sound {

// The wave, recorded at fromRate samples per second, at kRate. Read faster than it was
// recorded (a fromRate above the true one), it comes out higher and shorter.
Wave resampleToPackRate(const Wave& wave, double fromRate);

}  // namespace tumblekin::sound
