// The template behind toneFollowing (included by synth.h).
#pragma once

#include <numbers>

namespace tumblekin::sound {

namespace detail {
// One sample of the band-limited shape at phase (0..1) advancing by step per sample.
float shapeAt(Shape shape, double phase, double step);
}  // namespace detail

template <class Frequency>
Wave toneFollowing(double seconds, Frequency hz, Shape shape) {
    Wave wave(samplesIn(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double step = hz(secondsOf(i)) / kRate;
        wave[i] = detail::shapeAt(shape, phase, step);
        phase += step;
        phase -= std::floor(phase);
    }
    return wave;
}

}  // namespace tumblekin::sound
