// The building blocks the effects are made of: tones that glide, noise from a fixed seed,
// envelopes, placing one sound into another (once, or around a loop).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "wave.h"

namespace tumblekin::sound {

enum class Shape { Sine, Triangle, Square, Saw };

// A tone of the given shape whose frequency glides exponentially from `fromHz` to `toHz`
// over its length; square and saw are band-limited, so high glides do not alias.
Wave glide(double seconds, double fromHz, double toHz, Shape shape = Shape::Sine);

// A tone whose frequency follows hz(t), t in seconds from its start.
template <class Frequency>
Wave toneFollowing(double seconds, Frequency hz, Shape shape = Shape::Sine);

// Noise with a fixed seed: the same seed gives the same samples on every run.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    // Uniform in [-1, 1).
    float next();
    // Uniform in [0, 1).
    double unit() { return (next() + 1.0) / 2.0; }

  private:
    std::uint32_t state_;
};

enum class Colour { White, Pink, Brown };
Wave noise(double seconds, std::uint32_t seed, Colour colour = Colour::White);

// An amplitude envelope through points (seconds, level), straight lines between them; before
// the first point the first level holds, after the last point the last.
struct Point {
    double at, level;
};
void shape(Wave& wave, std::initializer_list<Point> points);

// A fast attack, then an exponential decay with the given time constant.
void strike(Wave& wave, double attack, double decay);

// Fades of the given lengths at the start and at the end.
void fade(Wave& wave, double in, double out);

// Adds `part`, scaled by gain, into `into` starting at `at` seconds; `into` grows to hold it.
void mix(Wave& into, const Wave& part, double at, double gain = 1);

// The same for a loop: what runs past the end comes round to the start.
void mixAround(Wave& loop, const Wave& part, double at, double gain = 1);

// Multiplies every sample.
void scale(Wave& wave, double gain);

// A wave of silence.
inline Wave silence(double seconds) {
    return Wave(samplesIn(seconds), 0.0f);
}

// A bell or a struck bar: sine partials at ratios of the base frequency, each with its own
// level and decay.
struct Partial {
    double ratio, level, decay;
};
Wave bell(double seconds, double hz, std::initializer_list<Partial> partials);

}  // namespace tumblekin::sound

#include "synth_tone.inl"
