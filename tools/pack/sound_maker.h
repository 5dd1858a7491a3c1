// Generated placeholder sounds: short tones chosen by the hint's style, written as WAV data
// (SDL_mixer loads WAV whatever the file's extension).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "manifest.h"

namespace tumblekin::placeholder {

inline constexpr int kSampleRate = 22050;

// Mono 16-bit samples at kSampleRate.
using Samples = std::vector<std::int16_t>;

// The styles a sound hint may start with: voice, click, effect, loop, music.
bool isSoundStyle(std::string_view style);

// The tone for a sound or music entry; a voice line gets a sing-song stand-in (used when no
// speech synthesiser is at hand). The same entry always gives the same samples.
Samples makeTone(const ManifestEntry& entry);

// The bytes of a mono 16-bit PCM WAV file.
std::string wavBytes(const Samples& samples);

}  // namespace tumblekin::placeholder
