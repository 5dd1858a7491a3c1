#include "sound_maker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "stable_hash.h"

namespace tumblekin::placeholder {
namespace {

constexpr float kTwoPi = 2.0f * static_cast<float>(std::numbers::pi);

// Pentatonic steps above C5, so that any pick of notes sounds friendly.
constexpr std::array<float, 8> kNotes{523.25f, 587.33f, 659.25f, 783.99f,
                                      880.00f, 1046.5f, 1174.7f, 1318.5f};

// Words in an effect's hint that ask for a pitched sound; other effects are noisy (splashes,
// crunches, blasts).
constexpr std::array<std::string_view, 8> kTonalWords{"fanfare", "ring",    "ding",     "chime",
                                                      "jingle",  "whistle", "trombone", "star"};

constexpr std::array<std::string_view, 5> kSoundStyles{"voice", "click", "effect", "loop", "music"};

// A small deterministic noise source (a linear congruential generator) seeded per file.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

std::size_t samplesFor(float seconds) {
    return static_cast<std::size_t>(seconds * static_cast<float>(kSampleRate));
}

float timeOf(std::size_t sample) {
    return static_cast<float>(sample) / static_cast<float>(kSampleRate);
}

Samples toPcm(const std::vector<float>& wave, float gain) {
    Samples samples(wave.size());
    std::transform(wave.begin(), wave.end(), samples.begin(), [gain](float v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.0f, 1.0f) * 32767.0f));
    });
    return samples;
}

// Adds a soft bell-like note (sine and a quiet octave) starting at start seconds; with wrap the
// tail runs on from the beginning of the buffer, so that a loop has no seam.
void addNote(std::vector<float>& wave, float start, float frequency, float decay, float level,
             bool wrap) {
    const std::size_t first = samplesFor(start);
    const std::size_t length = samplesFor(decay * 5.0f);
    for (std::size_t i = 0; i < length; ++i) {
        std::size_t at = first + i;
        if (at >= wave.size()) {
            if (!wrap) {
                return;
            }
            at %= wave.size();
        }
        const float t = timeOf(i);
        const float attack = std::min(1.0f, t / 0.01f);
        const float envelope = attack * std::exp(-t / decay);
        wave[at] +=
            level * envelope *
            (std::sin(kTwoPi * frequency * t) + 0.3f * std::sin(2 * kTwoPi * frequency * t));
    }
}

Samples click(std::uint32_t seed) {
    const float frequency = 900.0f + static_cast<float>(seed % 600);
    std::vector<float> wave(samplesFor(0.07f));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = timeOf(i);
        wave[i] = std::sin(kTwoPi * frequency * t) * std::exp(-t / 0.012f);
    }
    return toPcm(wave, 0.8f);
}

Samples tonalEffect(std::uint32_t seed) {
    std::vector<float> wave(samplesFor(0.6f));
    const int noteCount = 2 + static_cast<int>(seed % 2);
    for (int n = 0; n < noteCount; ++n) {
        const float frequency = kNotes[(seed >> (4 * n)) % kNotes.size()];
        addNote(wave, 0.12f * static_cast<float>(n), frequency, 0.08f, 0.5f, false);
    }
    return toPcm(wave, 0.9f);
}

// Filtered noise with a quick attack and a slower fade: splashes, crunches, pops and blasts.
Samples noisyEffect(std::uint32_t seed) {
    const float length = 0.25f + static_cast<float>(seed % 4) * 0.08f;
    const float smoothing = 0.05f + static_cast<float>((seed >> 3) % 8) * 0.08f;
    std::vector<float> wave(samplesFor(length));
    Noise noise(seed);
    float filtered = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = timeOf(i);
        filtered += smoothing * (noise.next() - filtered);
        const float envelope = std::min(1.0f, t / 0.005f) * std::exp(-t / (length * 0.35f));
        wave[i] = filtered * envelope;
    }
    return toPcm(wave, 2.0f);
}

// A rhythmic whirr, five pulses in one second: the pedalling and sipping loops.
Samples loop(std::uint32_t seed) {
    std::vector<float> wave(samplesFor(1.0f));
    Noise noise(seed);
    float filtered = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = timeOf(i);
        filtered += 0.15f * (noise.next() - filtered);
        const float pulse = 0.5f - 0.5f * std::cos(kTwoPi * 5.0f * t);
        wave[i] = filtered * pulse;
    }
    return toPcm(wave, 2.0f);
}

// Eight seconds of soft arpeggios over C, F, G and C that loop without a seam.
Samples music() {
    constexpr float kBeat = 0.25f;
    constexpr std::array<std::array<float, 4>, 4> kChords{{
        {261.63f, 329.63f, 392.00f, 329.63f},  // C
        {349.23f, 440.00f, 523.25f, 440.00f},  // F
        {392.00f, 493.88f, 587.33f, 493.88f},  // G
        {261.63f, 329.63f, 392.00f, 523.25f},  // C
    }};
    std::vector<float> wave(samplesFor(kBeat * 32));
    for (std::size_t chord = 0; chord < kChords.size(); ++chord) {
        const float bar = static_cast<float>(chord) * kBeat * 8;
        addNote(wave, bar, kChords[chord][0] / 2, 0.5f, 0.35f, true);
        for (int step = 0; step < 8; ++step) {
            addNote(wave, bar + kBeat * static_cast<float>(step), kChords[chord][step % 4], 0.18f,
                    0.25f, true);
        }
    }
    return toPcm(wave, 0.6f);
}

// A stand-in for a voice line: one gliding syllable per word of the file name.
Samples singSong(std::string_view name, std::uint32_t seed) {
    const int words = 1 + static_cast<int>(std::count(name.begin(), name.end(), ' ')) +
                      static_cast<int>(std::count(name.begin(), name.end(), '_'));
    constexpr float kSyllable = 0.16f;
    std::vector<float> wave(samplesFor(kSyllable * static_cast<float>(std::min(words, 8)) + 0.1f));
    float phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = timeOf(i);
        const float inSyllable = std::fmod(t, kSyllable) / kSyllable;
        const int syllable = static_cast<int>(t / kSyllable);
        const float base = 200.0f + static_cast<float>((seed >> (syllable % 8)) % 80);
        phase += kTwoPi * base * (1.0f + 0.15f * inSyllable) / static_cast<float>(kSampleRate);
        const float envelope = std::sin(static_cast<float>(std::numbers::pi) * inSyllable);
        wave[i] =
            envelope * (std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase));
    }
    return toPcm(wave, 0.5f);
}

void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

}  // namespace

bool isSoundStyle(std::string_view style) {
    return std::find(kSoundStyles.begin(), kSoundStyles.end(), style) != kSoundStyles.end();
}

Samples makeTone(const ManifestEntry& entry) {
    const std::uint32_t seed = stableHash(entry.name);
    const std::string_view style = hintStyle(entry);
    if (style == "music") {
        return music();
    }
    if (style == "click") {
        return click(seed);
    }
    if (style == "loop") {
        return loop(seed);
    }
    if (style == "effect") {
        const std::string_view detail = hintDetail(entry);
        const bool tonal = std::any_of(kTonalWords.begin(), kTonalWords.end(), [&](auto word) {
            return detail.find(word) != std::string_view::npos;
        });
        return tonal ? tonalEffect(seed) : noisyEffect(seed);
    }
    return singSong(entry.name, seed);
}

std::string wavBytes(const Samples& samples) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    putLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);               // format chunk size
    putLittleEndian(bytes, 1, 2);                // PCM
    putLittleEndian(bytes, 1, 2);                // mono
    putLittleEndian(bytes, kSampleRate, 4);      // samples per second
    putLittleEndian(bytes, kSampleRate * 2, 4);  // bytes per second
    putLittleEndian(bytes, 2, 2);                // bytes per sample frame
    putLittleEndian(bytes, 16, 2);               // bits per sample
    bytes += "data";
    putLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples) {
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

}  // namespace tumblekin::placeholder
