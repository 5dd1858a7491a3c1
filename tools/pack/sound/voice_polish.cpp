/*
 * Turns a raw synthesiser take into a finished voice; both functions must be given the same style,
 * since the slower speech asked for by one is undone by the other.
 */
#include "voice_polish.h"

#include <algorithm>
#include <cmath>

#include "dynamics.h"
#include "filters.h"
#include "resample.h"
#include "synth.h"

namespace tumblekin::sound {
namespace {

// Twelve semitones double the rate; 2 give about 1.122.
double liftOf(DeliveryStyle style) {
    return std::pow(2.0, style.semitones / 12.0);
}

float peakOf(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace

double synthesisSpeed(DeliveryStyle style) {
    return style.speed / liftOf(style);
}

Wave polishVoice(const Recording& recording, DeliveryStyle style) {
    Wave voice = resampleToPackRate(recording.samples, recording.rate * liftOf(style));
    apply(Biquad::highpass(90), voice);
    apply(Biquad::peaking(3200, 0.9, 3.0), voice);  // presence: consonants carry over music
    apply(Biquad::highShelf(9000, 2.0), voice);
    // A silent take has no peak to divide by. Levelling first lets the fixed compressor threshold
    // act alike on quiet and loud takes.
    if (const float peak = peakOf(voice); peak > 0) {
        scale(voice, 0.9 / peak);
    }
    compress(voice, {.thresholdDb = -16, .ratio = 2.5, .attack = 0.004, .release = 0.12});
    voice = trimSilence(voice, -48, 0.03);
    fade(voice, 0.005, 0.03);
    return voice;
}

}  // namespace tumblekin::sound
