/*
 * Builds mono waves from oscillators, noise and struck partials, then shapes and combines them.
 * The generators return a new Wave; the envelopes multiply into the samples already there, so they
 * can be applied one after another, and the mixing functions add a finished part into another
 * wave. Nothing here limits the level, so sums may go beyond -1..1.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tumblekin::sound {

namespace detail {
namespace {

// The polynomial correction that takes the alias out of a jump at phase 0.
double polyBlep(double phase, double step) {
    if (step <= 0) {
        return 0;
    }
    // Just after the jump the value runs from -1 at phase 0 to 0 one step later, so a saw starts
    // at -1 - (-1) = 0 instead of -1.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    // Just before the jump it runs from 0 up to 1, so both sides meet halfway.
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0;
}

}  // namespace

float shapeAt(Shape shape, double phase, double step) {
    switch (shape) {
        case Shape::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Shape::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Shape::Saw:
            return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, step));
        case Shape::Square: {
            double value = phase < 0.5 ? 1.0 : -1.0;
            value += polyBlep(phase, step);
            // The half-turn moves the drop at phase 0.5 to 0; it is subtracted because this jump
            // goes down where the other goes up.
            value -= polyBlep(std::fmod(phase + 0.5, 1.0), step);
            return static_cast<float>(value);
        }
    }
    return 0;
}

}  // namespace detail

Wave glide(double seconds, double fromHz, double toHz, Shape shape) {
    // Equal times give equal ratios: from 200 to 800 Hz the halfway point is 400 Hz, not 500.
    // fromHz must not be 0.
    const double ratio = toHz / fromHz;
    return toneFollowing(
        seconds,
        [=](double t) { return fromHz * std::pow(ratio, seconds > 0 ? t / seconds : 0.0); }, shape);
}

float Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly; divided by 2^23 they span [0, 2), then [-1, 1).
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

Wave noise(double seconds, std::uint32_t seed, Colour colour) {
    Noise source(seed);
    Wave wave(samplesIn(seconds));
    // Pink by Paul Kellet's economy filter; brown as leaky integrated white.
    double b0 = 0, b1 = 0, b2 = 0, brown = 0;
    for (float& sample : wave) {
        const double white = source.next();
        switch (colour) {
            case Colour::White:
                sample = static_cast<float>(white);
                break;
            case Colour::Pink:
                b0 = 0.99765 * b0 + white * 0.0990460;
                b1 = 0.96300 * b1 + white * 0.2965164;
                b2 = 0.57000 * b2 + white * 1.0526913;
                sample = static_cast<float>((b0 + b1 + b2 + white * 0.1848) * 0.25);
                break;
            case Colour::Brown:
                // The leak keeps the running sum from wandering off: it stays within 0.1 / 0.005 =
                // 20.
                brown = 0.995 * brown + white * 0.1;
                sample = static_cast<float>(brown * 2.5);
                break;
        }
    }
    return wave;
}

void shape(Wave& wave, std::initializer_list<Point> points) {
    if (points.size() == 0) {
        return;
    }
    const Point* segment = points.begin();  // the point at or before t
    const Point* last = points.end() - 1;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = secondsOf(i);
        // Points must be in order of time, since segment only moves forward. Of points at the same
        // time the last wins, which makes a step and keeps the division below from a zero length.
        while (segment != last && (segment + 1)->at <= t) {
            ++segment;
        }
        double level = segment->level;
        if (segment != last && t > segment->at) {
            const Point& to = *(segment + 1);
            level += (to.level - segment->level) * (t - segment->at) / (to.at - segment->at);
        }
        wave[i] = static_cast<float>(wave[i] * level);
    }
}

void strike(Wave& wave, double attack, double decay) {
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = secondsOf(i);
        // The decay runs alongside the attack from the first sample, so decay must be above 0.
        const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        wave[i] = static_cast<float>(wave[i] * rise * std::exp(-t / decay));
    }
}

void fade(Wave& wave, double in, double out) {
    // Cut to the wave's length, so a short wave is not indexed outside; where the fades overlap
    // they multiply.
    const std::size_t inSamples = std::min(samplesIn(in), wave.size());
    const std::size_t outSamples = std::min(samplesIn(out), wave.size());
    for (std::size_t i = 0; i < inSamples; ++i) {
        wave[i] = static_cast<float>(wave[i] * static_cast<double>(i) / inSamples);
    }
    for (std::size_t i = 0; i < outSamples; ++i) {
        wave[wave.size() - 1 - i] =
            static_cast<float>(wave[wave.size() - 1 - i] * static_cast<double>(i) / outSamples);
    }
}

void mix(Wave& into, const Wave& part, double at, double gain) {
    const std::size_t start = samplesIn(at);
    if (into.size() < start + part.size()) {
        into.resize(start + part.size(), 0.0f);
    }
    for (std::size_t i = 0; i < part.size(); ++i) {
        into[start + i] += static_cast<float>(part[i] * gain);
    }
}

void mixAround(Wave& loop, const Wave& part, double at, double gain) {
    if (loop.empty()) {
        return;
    }
    // A 3 s part placed at 9 s in a 10 s loop puts 1 s at the end and 2 s at the start.
    const std::size_t start = samplesIn(at) % loop.size();
    for (std::size_t i = 0; i < part.size(); ++i) {
        loop[(start + i) % loop.size()] += static_cast<float>(part[i] * gain);
    }
}

void scale(Wave& wave, double gain) {
    for (float& sample : wave) {
        sample = static_cast<float>(sample * gain);
    }
}

Wave bell(double seconds, double hz, std::initializer_list<Partial> partials) {
    Wave wave(samplesIn(seconds), 0.0f);
    for (const Partial& partial : partials) {
        // Radians per sample, as the sine below takes the sample index.
        const double w = 2.0 * std::numbers::pi * hz * partial.ratio / kRate;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const double t = secondsOf(i);
            const double attack = std::min(1.0, t / 0.002);
            wave[i] += static_cast<float>(partial.level * attack * std::exp(-t / partial.decay) *
                                          std::sin(w * static_cast<double>(i)));
        }
    }
    return wave;
}

}  // namespace tumblekin::sound
