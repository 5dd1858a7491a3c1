#pragma once
// The one seeded 32-bit generator of the game, so a run is reproducible with its seed.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    std::uint32_t next32() { return static_cast<std::uint32_t>(gen_()); }
    // A uniform integer in 0..n-1: random32() % n.
    std::uint32_t uniformInt(std::uint32_t n) { return n == 0 ? 0 : next32() % n; }
    // A uniform real in [a, a + b): random32() * b / 2^32 + a.
    float uniformReal(float a, float b) {
        return static_cast<float>(static_cast<double>(next32()) * b / 4294967296.0 + a);
    }

private:
    std::mt19937 gen_;
};

}  // namespace engine
