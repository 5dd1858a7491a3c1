// Livening the synthetic voice: raised (pitch and timbre together, by reading the recording
// faster, with the synthesiser asked to speak slower by as much so the pace stays), cleaned
// of rumble, given presence, lightly compressed and trimmed.
#pragma once

#include "voice_lines.h"
#include "wav_reader.h"
#include "wave.h"

namespace tumblekin::sound {

// The speaking rate to ask the synthesiser for, so that the raised voice speaks at the
// delivery's pace.
double synthesisSpeed(DeliveryStyle style);

// The finished voice at the pack's rate (before its loudness is set).
Wave polishVoice(const Recording& recording, DeliveryStyle style);

}  // namespace tumblekin::sound
