/*
 * Adjusts levels in three independent ways: compress turns down loud passages sample by sample,
 * trimSilence cuts quiet ends, and bringTo applies one constant gain. Both bringTo overloads
 * measure first, let gainFor choose the gain, scale in place and derive the returned loudness from
 * that first measurement.
 */
#include "dynamics.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "synth.h"

namespace tumblekin::sound {
namespace {

// The gain (dB) that takes a sound measured as `now` to the target without its peak crossing
// the ceiling.
double gainFor(const Loudness& now, double targetLufs, double ceilingDb) {
    // The smaller gain wins: at -20 LUFS with a -3 dB peak, target -16 and ceiling -1 allow 4 and
    // 2 dB, so 2 is used and the sound ends at -18.
    return std::min(targetLufs - now.integrated, ceilingDb - now.truePeak);
}

Loudness shifted(Loudness loudness, double gainDb) {
    loudness.integrated += gainDb;
    loudness.truePeak += gainDb;
    return loudness;
}

}  // namespace

void compress(Wave& wave, Compression settings) {
    // One-pole smoothing: after the attack time the envelope has covered about 63% of a step. Both
    // times must be above zero.
    const double attack = 1.0 - std::exp(-1.0 / (settings.attack * kRate));
    const double release = 1.0 - std::exp(-1.0 / (settings.release * kRate));
    double envelope = 0;
    for (float& sample : wave) {
        const double level = std::abs(sample);
        envelope += (level > envelope ? attack : release) * (level - envelope);
        // The floor keeps the logarithm finite during silence.
        const double over = decibels(std::max(envelope, 1e-6)) - settings.thresholdDb;
        if (over > 0) {
            // With threshold -20 and ratio 4, an envelope at -12 dB is 8 over; 8 - 8 / 4 takes off
            // 6 dB.
            const double reduction = over - over / settings.ratio;
            sample = static_cast<float>(sample * amplitudeOf(-reduction));
        }
    }
}

Wave trimSilence(const Wave& wave, double thresholdDb, double margin) {
    const float threshold = static_cast<float>(amplitudeOf(thresholdDb));
    auto loud = [threshold](float sample) { return std::abs(sample) > threshold; };
    const auto first = std::find_if(wave.begin(), wave.end(), loud);
    // An empty or entirely quiet wave gives an empty result.
    if (first == wave.end()) {
        return {};
    }
    // base() points one past the last loud sample, so the range includes that sample.
    const auto last = std::find_if(wave.rbegin(), wave.rend(), loud).base();
    const auto keep = static_cast<std::ptrdiff_t>(samplesIn(margin));
    const auto from = std::max(wave.begin(), first - keep);
    const auto to = std::min(wave.end(), last + keep);
    return Wave(from, to);
}

Loudness bringTo(Wave& mono, double targetLufs, double ceilingDb) {
    const Loudness now = measure(mono);
    const double gain = gainFor(now, targetLufs, ceilingDb);
    scale(mono, amplitudeOf(gain));
    return shifted(now, gain);
}

Loudness bringTo(Stereo& stereo, double targetLufs, double ceilingDb) {
    const Loudness now = measure(stereo);
    const double gain = gainFor(now, targetLufs, ceilingDb);
    // Both channels get the same gain, which preserves the stereo balance.
    scale(stereo.left, amplitudeOf(gain));
    scale(stereo.right, amplitudeOf(gain));
    return shifted(now, gain);
}

}  // namespace tumblekin::sound
