/*
 * Each output sample is a weighted sum of the input samples around its position, the weights being
 * a sinc shaped by a Blackman window. They are tabulated once per call, then read back by
 * interpolation in the summing loop. Input beyond either end of the wave counts as silence.
 */
#include "resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tumblekin::sound {
namespace {

constexpr int kHalfWidth = 16;  // zero crossings of the sinc on each side

double sinc(double x) {
    // At 0 the quotient would be 0/0; its limit is 1.
    return x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// Blackman window over [-1, 1].
double window(double x) {
    const double a = std::numbers::pi * (x + 1.0);
    return 0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2.0 * a);
}

}  // namespace

Wave resampleToPackRate(const Wave& wave, double fromRate) {
    if (wave.empty() || fromRate <= 0) {
        return {};
    }
    const double step = fromRate / kRate;             // input samples per output sample
    // A step of 2 gives a cutoff of 0.5 and a reach of 32 input samples each way; a step of 1 or
    // less keeps 1 and 16.
    const double cutoff = std::min(1.0, 1.0 / step);  // below both Nyquist frequencies
    const double reach = kHalfWidth / cutoff;
    // The kernel at every 1/kTableSteps of an input sample, read with linear interpolation.
    constexpr int kTableSteps = 512;
    // The two spare entries let kernelAt read index + 1 even at a distance of exactly reach.
    std::vector<double> kernel(static_cast<std::size_t>(std::ceil(reach * kTableSteps)) + 2);
    for (std::size_t k = 0; k < kernel.size(); ++k) {
        const double distance = static_cast<double>(k) / kTableSteps;
        kernel[k] =
            distance >= reach ? 0.0 : cutoff * sinc(distance * cutoff) * window(distance / reach);
    }
    auto kernelAt = [&](double distance) {
        const double position = std::abs(distance) * kTableSteps;
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        return kernel[index] + (kernel[index + 1] - kernel[index]) * fraction;
    };
    const auto outLength = static_cast<std::size_t>(std::floor(wave.size() / step));
    const auto inLength = static_cast<std::ptrdiff_t>(wave.size());
    Wave out(outLength);
    for (std::size_t i = 0; i < outLength; ++i) {
        const double centre = static_cast<double>(i) * step;
        // Rounding inwards keeps every distance within reach, where the table ends.
        const auto first =
            std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(std::ceil(centre - reach)), 0);
        const auto last =
            std::min(static_cast<std::ptrdiff_t>(std::floor(centre + reach)), inLength - 1);
        double sum = 0;
        for (std::ptrdiff_t at = first; at <= last; ++at) {
            sum += wave[static_cast<std::size_t>(at)] * kernelAt(static_cast<double>(at) - centre);
        }
        out[i] = static_cast<float>(sum);
    }
    return out;
}

}  // namespace tumblekin::sound
