// MP3 data for the pack: what the desktop mixer, browsers and phones all decode, whatever the
// file's name (the game's sounds are named .m4a and .mp3 alike).
#pragma once

#include <string>

#include "wave.h"

namespace tumblekin::sound {

// MPEG-1 Layer III at kRate, variable bit rate of the given quality (0 best .. 9 smallest).
// The first frame carries the encoder's delay and padding, so decoders give back exactly the
// samples that went in: a loop stays a loop. The same samples give the same bytes.
std::string encodeMp3(const Wave& mono, int quality);
std::string encodeMp3(const Stereo& stereo, int quality);

}  // namespace tumblekin::sound
