/*
 * Computes biquad coefficients from a frequency, a width and a gain, and runs samples through them
 * one at a time. The factories go through anglesFor() and normalised() to a Biquad with cleared
 * state; process() then advances that state, so samples must come in playing order. The whole-wave
 * functions take the filter by value and leave the caller's copy as it was.
 */
#include "filters.h"

#include <algorithm>
#include <numbers>

namespace tumblekin::sound {
namespace {

struct Angles {
    double cosine, alpha;
};

// The frequency is held between 1 Hz and 0.49 of the sample rate, because at half the rate the
// sine, and with it alpha, falls to zero and the filter loses its damping. A sweep may therefore
// overshoot the range; q must not be zero.
Angles anglesFor(double hz, double q) {
    const double nyquistSafe = std::clamp(hz, 1.0, kRate * 0.49);
    const double w = 2.0 * std::numbers::pi * nyquistSafe / kRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

// process() has no a0 term and takes it as 1, so the other five are divided by it here.
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return Biquad::fromCoefficients(b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0);
}

}  // namespace

Biquad Biquad::fromCoefficients(double b0, double b1, double b2, double a1, double a2) {
    Biquad filter;
    filter.b0_ = b0;
    filter.b1_ = b1;
    filter.b2_ = b2;
    filter.a1_ = a1;
    filter.a2_ = a2;
    return filter;
}

Biquad Biquad::lowpass(double hz, double q) {
    const auto [c, alpha] = anglesFor(hz, q);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highpass(double hz, double q) {
    const auto [c, alpha] = anglesFor(hz, q);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandpass(double hz, double q) {
    const auto [c, alpha] = anglesFor(hz, q);
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// The centre gain is a over 1/a, that is a squared, hence 40 and not 20 in the exponent: +12 dB
// gives a = 1.995 and a gain of 3.98.
Biquad Biquad::peaking(double hz, double q, double gainDb) {
    const auto [c, alpha] = anglesFor(hz, q);
    const double a = std::pow(10.0, gainDb / 40.0);
    return normalised(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

Biquad Biquad::highShelf(double hz, double gainDb) {
    const double a = std::pow(10.0, gainDb / 40.0);
    const auto [c, alpha] = anglesFor(hz, 0.7071);
    const double root = 2 * std::sqrt(a) * alpha;
    return normalised(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root,
                      2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - root);
}

float Biquad::process(float x) {
    // Transposed direct form II.
    const double y = b0_ * x + z1_;
    // z1_ must be updated first, since it needs z2_ from the previous sample.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

void Biquad::retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

void apply(Biquad filter, Wave& wave) {
    for (float& sample : wave) {
        sample = filter.process(sample);
    }
}

// The output of the first run is dropped; only the state it leaves in the filter is handed on to
// apply().
void applyPeriodic(Biquad filter, Wave& wave) {
    for (const float sample : wave) {
        filter.process(sample);
    }
    apply(filter, wave);
}

// After a step the value covers about 63% of the way in the given seconds. Zero or negative
// seconds give a coefficient of 1, so next() returns the target at once.
Smoother::Smoother(double seconds, double start)
    : coefficient_(seconds <= 0 ? 1.0 : 1.0 - std::exp(-1.0 / (seconds * kRate))), value_(start) {}

double Smoother::next(double target) {
    value_ += coefficient_ * (target - value_);
    return value_;
}

}  // namespace tumblekin::sound
