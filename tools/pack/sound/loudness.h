// Loudness as the ear weighs it (K-weighted, gated, in LUFS, after the broadcast loudness
// recommendation) and the true peak (between the samples, by four-times oversampling), so that
// every sound of the pack can be brought to one loudness.
#pragma once

#include "wave.h"

namespace tumblekin::sound {

struct Loudness {
    double integrated = -70;  // LUFS; -70 for silence
    double truePeak = -100;   // dB relative to full scale
};

// Mono sounds are measured as they are heard, on both speakers (3 dB above one channel).
// Sounds shorter than the meter's 0.4 s block are measured within one block, padded with
// silence, so that a click and a chime can be compared with a sentence.
Loudness measure(const Wave& mono);
Loudness measure(const Stereo& stereo);

}  // namespace tumblekin::sound
