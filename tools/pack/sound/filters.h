// Second-order filters (the audio cookbook's biquads) and a one-pole smoother, in double
// precision so that sweeps and long tails stay stable.
#pragma once

#include "wave.h"

namespace tumblekin::sound {

class Biquad {
  public:
    static Biquad lowpass(double hz, double q = 0.7071);
    static Biquad highpass(double hz, double q = 0.7071);
    // Unit gain at the centre frequency.
    static Biquad bandpass(double hz, double q);
    static Biquad peaking(double hz, double q, double gainDb);
    static Biquad highShelf(double hz, double gainDb);
    // Direct coefficients, a0 already divided out.
    static Biquad fromCoefficients(double b0, double b1, double b2, double a1, double a2);

    float process(float x);
    // Takes another filter's coefficients and keeps its own state (for sweeping filters).
    void retune(const Biquad& other);

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// Filters a whole wave in place.
void apply(Biquad filter, Wave& wave);

// Filters a wave that repeats (a loop): the filter first runs over it once to reach the state
// the loop's own end leaves it in, so the filtered loop joins its start without a seam.
void applyPeriodic(Biquad filter, Wave& wave);

// A one-pole lowpass, for envelopes and slow controls.
class Smoother {
  public:
    Smoother(double seconds, double start = 0);
    double next(double target);

  private:
    double coefficient_;
    double value_;
};

}  // namespace tumblekin::sound
