// Gestures many effects share, built on synth.h: filtered and swept noise, struck tones,
// grains of crunch, bubbles.
#pragma once

#include <cstdint>
#include <functional>

#include "filters.h"
#include "synth.h"

namespace tumblekin::sound {

// Noise through one filter.
Wave filteredNoise(double seconds, std::uint32_t seed, Biquad filter,
                   Colour colour = Colour::White);

// A burst of filtered noise: a fast attack, then an exponential decay.
Wave noiseBurst(double seconds, std::uint32_t seed, Biquad filter, double attack, double decay);

// Noise through a band whose centre follows hz(t) (t in seconds).
Wave sweptBand(double seconds, std::uint32_t seed, const std::function<double(double)>& hz,
               double q, Colour colour = Colour::White);

// A sine that glides from one frequency to another and dies away: thumps, bloops, pops.
Wave struckGlide(double seconds, double fromHz, double toHz, double decay);

// A click of band-limited noise, a few milliseconds long.
Wave noiseClick(std::uint32_t seed, double hz, double decay);

// Short grains of bright noise scattered over `seconds`, `perSecond` on average, getting
// sparser towards the end: the texture of a crunch.
Wave crunchGrains(double seconds, std::uint32_t seed, double perSecond, double lowHz,
                  double highHz);

// A rising water bloop, like a drop into a glass or a bubble at the surface.
Wave bloop(double hz, double length);

}  // namespace tumblekin::sound
