// Sound as the generator makes it: mono or stereo float samples (-1..1) at one sample rate,
// the rate the pack is written at and the desktop mixer plays at.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace tumblekin::sound {

inline constexpr int kRate = 44100;

// Mono samples at kRate.
using Wave = std::vector<float>;

// Two channels of equal length at kRate.
struct Stereo {
    Wave left, right;
    std::size_t size() const { return left.size(); }
};

inline std::size_t samplesIn(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate));
}

inline double secondsOf(std::size_t samples) {
    return static_cast<double>(samples) / kRate;
}

inline double decibels(double amplitude) {
    return 20.0 * std::log10(amplitude);
}

inline double amplitudeOf(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

}  // namespace tumblekin::sound
