/*
 * Measures how loud a wave sounds and how high its peak reaches. Each channel passes through the
 * two weighting filters and is squared; integrated() averages the squares over overlapping blocks,
 * sums the channels and leaves out quiet blocks in two gating steps. The true peak is found
 * separately from the unweighted samples. Every measurement makes fresh filters, so results do not
 * depend on earlier calls.
 */
#include "loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "filters.h"

namespace tumblekin::sound {
namespace {

constexpr double kBlock = 0.4;  // seconds
constexpr double kStep = 0.1;   // blocks overlap by three quarters
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;

// The two stages of the K-weighting at any sample rate: a high shelf for the head and a
// highpass for the ear's loss of low notes.
Biquad headShelf() {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    // The tangent makes up for the way a digital filter squeezes high frequencies, so the corner
    // stays at f0 whatever kRate is.
    const double k = std::tan(std::numbers::pi * f0 / kRate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad::fromCoefficients((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                                    (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                                    (1.0 - k / q + k * k) / a0);
}

Biquad earHighpass() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / kRate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator is left undivided by a0 on purpose: the -0.691 offset in loudnessOf() belongs
    // to the filter in this form, and scaling it would shift the readings.
    return Biquad::fromCoefficients(1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0,
                                    (1.0 - k / q + k * k) / a0);
}

// K-weighted squares of one channel, padded to at least one block.
std::vector<double> weightedSquares(const Wave& wave) {
    // Past the end of the wave the filters are fed zeros, so what still rings in them is counted
    // too.
    const std::size_t length = std::max(wave.size(), samplesIn(kBlock));
    std::vector<double> squares(length, 0.0);
    Biquad shelf = headShelf(), highpass = earHighpass();
    for (std::size_t i = 0; i < length; ++i) {
        const double y = highpass.process(shelf.process(i < wave.size() ? wave[i] : 0.0f));
        squares[i] = y * y;
    }
    return squares;
}

// A mean square of 0.01 gives -20.691. Zero has no logarithm, so it gets a value far below both
// gates.
double loudnessOf(double meanSquare) {
    return meanSquare <= 0 ? -1000.0 : -0.691 + 10.0 * std::log10(meanSquare);
}

// Gated loudness of the summed channels (each a list of weighted squares, weight one).
double integrated(const std::vector<std::vector<double>>& channels) {
    // The list must not be empty and its channels must be equally long, since the first one's
    // length is used for all.
    const std::size_t length = channels.front().size();
    const std::size_t block = samplesIn(kBlock), step = samplesIn(kStep);
    std::vector<double> blocks;
    // Only full blocks count: 1 s of sound gives seven, starting at 0, 0.1 and so on to 0.6 s, and
    // a remainder too short to complete another block is left out.
    for (std::size_t start = 0; start + block <= length; start += step) {
        double sum = 0;
        for (const auto& squares : channels) {
            double channelSum = 0;
            for (std::size_t i = start; i < start + block; ++i) {
                channelSum += squares[i];
            }
            sum += channelSum / static_cast<double>(block);
        }
        blocks.push_back(sum);
    }
    // Averages the powers of the blocks above the gate, not their decibels; with no block above it
    // the result is 0.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double power : blocks) {
            if (loudnessOf(power) > gate) {
                sum += power;
                ++count;
            }
        }
        return count == 0 ? 0.0 : sum / count;
    };
    // The second gate hangs on the first result: if the blocks above -70 average -20, those at -30
    // or below are dropped and the mean is taken again, so pauses do not pull the loudness down.
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0) {
        return kAbsoluteGate;
    }
    return std::max(kAbsoluteGate, loudnessOf(gatedMean(loudnessOf(ungated) + kRelativeGate)));
}

// The highest level between the samples: four phases of a windowed-sinc interpolator.
double truePeakOf(const Wave& wave) {
    constexpr int kPhases = 4, kTaps = 12;  // taps per phase, half before and half after
    std::array<std::array<double, kTaps>, kPhases> coefficients{};
    for (int phase = 0; phase < kPhases; ++phase) {
        for (int tap = 0; tap < kTaps; ++tap) {
            // The distance from the tap to the point being interpolated. In phase 2, halfway
            // between two samples, taps 5 and 6 lie at -0.5 and +0.5 and weigh the most.
            const double x = tap - (kTaps / 2 - 1) - static_cast<double>(phase) / kPhases;
            const double sinc =
                x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            // The window reaches zero at 6.5, just beyond the farthest tap at 6, so the sinc
            // tapers off without an abrupt edge.
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kTaps / 2.0 + 0.5));
            coefficients[phase][tap] = sinc * window;
        }
    }
    double peak = 0;
    const auto n = static_cast<std::ptrdiff_t>(wave.size());
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        peak = std::max(peak, static_cast<double>(std::abs(wave[i])));
        // Phase 0 falls on the sample itself, which the line above has already taken, so the
        // search begins at phase 1.
        for (int phase = 1; phase < kPhases; ++phase) {
            double value = 0;
            for (int tap = 0; tap < kTaps; ++tap) {
                const std::ptrdiff_t at = i + tap - (kTaps / 2 - 1);
                // Neighbours beyond either end count as silence.
                if (at >= 0 && at < n) {
                    value += coefficients[phase][tap] * wave[at];
                }
            }
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak <= 0 ? -100.0 : decibels(peak);
}

}  // namespace

Loudness measure(const Wave& mono) {
    // The squares are worked out once and passed as both channels, which doubles the summed power.
    const std::vector<double> squares = weightedSquares(mono);
    return {integrated({squares, squares}), truePeakOf(mono)};
}

Loudness measure(const Stereo& stereo) {
    return {integrated({weightedSquares(stereo.left), weightedSquares(stereo.right)}),
            std::max(truePeakOf(stereo.left), truePeakOf(stereo.right))};
}

}  // namespace tumblekin::sound
