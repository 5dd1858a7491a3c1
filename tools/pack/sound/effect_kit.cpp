/*
 * Builds short effect sounds by generating a noise or sine wave, then filtering it and shaping its
 * level. The noise gestures build on each other: crunchGrains scatters noiseClick grains, which
 * are noiseBurst calls on top of filteredNoise. Random parts draw on the caller's seed.
 */
#include "effect_kit.h"

#include <cmath>

namespace tumblekin::sound {

Wave filteredNoise(double seconds, std::uint32_t seed, Biquad filter, Colour colour) {
    Wave wave = noise(seconds, seed, colour);
    apply(filter, wave);
    return wave;
}

Wave noiseBurst(double seconds, std::uint32_t seed, Biquad filter, double attack, double decay) {
    Wave wave = filteredNoise(seconds, seed, filter);
    strike(wave, attack, decay);
    return wave;
}

Wave sweptBand(double seconds, std::uint32_t seed, const std::function<double(double)>& hz,
               double q, Colour colour) {
    Wave wave = noise(seconds, seed, colour);
    Biquad band = Biquad::bandpass(hz(0), q);
    // The centre is held for 32 samples at a time, so hz should change slowly by comparison.
    constexpr std::size_t kRetune = 32;  // samples between new centre frequencies
    for (std::size_t i = 0; i < wave.size(); ++i) {
        if (i % kRetune == 0) {
            band.retune(Biquad::bandpass(hz(secondsOf(i)), q));
        }
        wave[i] = band.process(wave[i]);
    }
    return wave;
}

Wave struckGlide(double seconds, double fromHz, double toHz, double decay) {
    Wave wave = glide(seconds, fromHz, toHz);
    strike(wave, 0.001, decay);
    // The end fade is capped at a quarter of the sound: 0.02 s gets 0.005 s instead of 0.01.
    fade(wave, 0, std::min(0.01, seconds / 4));
    return wave;
}

Wave noiseClick(std::uint32_t seed, double hz, double decay) {
    return noiseBurst(decay * 6, seed, Biquad::bandpass(hz, 0.9), 0.0003, decay);
}

Wave crunchGrains(double seconds, std::uint32_t seed, double perSecond, double lowHz,
                  double highHz) {
    Noise dice(seed);
    Wave wave = silence(seconds);
    double at = 0;
    std::uint32_t grainSeed = seed;
    while (at < seconds) {
        const double progress = at / seconds;
        // Interpolates by ratio, so draws spread evenly in pitch: 0.5 between 1500 and 6000 Hz
        // gives 3000. Both limits must be positive.
        const double hz = lowHz * std::pow(highHz / lowHz, dice.unit());
        // The pitch, decay, level and gap share one dice sequence, so reordering the draws changes
        // the sound.
        Wave grain = noiseClick(++grainSeed * 2654435761u, hz, 0.002 + 0.004 * dice.unit());
        mix(wave, grain, at, (0.4 + 0.6 * dice.unit()) * (1.0 - 0.6 * progress));
        // Gaps grow towards the end.
        at += (0.3 + 1.4 * dice.unit()) / perSecond * (1.0 + 1.5 * progress);
    }
    // A grain starting near the end can run past it; this restores the requested length.
    wave.resize(samplesIn(seconds));
    return wave;
}

Wave bloop(double hz, double length) {
    Wave wave = glide(length, hz, hz * 2.6);
    // The points stay in time order only when length exceeds 0.006 s.
    shape(wave, {{0, 0}, {0.003, 1}, {length * 0.5, 0.6}, {length, 0}});
    return wave;
}

}  // namespace tumblekin::sound
