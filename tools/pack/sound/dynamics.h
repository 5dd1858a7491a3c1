// Levels: a gentle compressor, trimming the silence around a sound, and bringing a sound to
// the pack's loudness without letting its peaks through the ceiling.
#pragma once

#include "loudness.h"
#include "wave.h"

namespace tumblekin::sound {

struct Compression {
    double thresholdDb;  // level above which the gain comes down
    double ratio;        // 2: a level 2 dB over the threshold comes out 1 dB over
    double attack;       // seconds
    double release;      // seconds
};

// A feed-forward compressor on the smoothed level of the wave.
void compress(Wave& wave, Compression settings);

// The wave without the quiet stretch (below thresholdDb of full scale) before its first and
// after its last louder sample, keeping `margin` seconds of it on each side.
Wave trimSilence(const Wave& wave, double thresholdDb, double margin);

// Scales the sound to the target loudness (LUFS), less where that would take its true peak
// above ceilingDb; returns the loudness it then has.
Loudness bringTo(Wave& mono, double targetLufs, double ceilingDb);
Loudness bringTo(Stereo& stereo, double targetLufs, double ceilingDb);

}  // namespace tumblekin::sound
