// Reading the 16-bit PCM WAV data the speech synthesiser writes.
#pragma once

#include <optional>
#include <string_view>

#include "wave.h"

namespace tumblekin::sound {

struct Recording {
    Wave samples;  // mono (channels averaged), at `rate`
    int rate = 0;
};

// The samples of RIFF/WAVE 16-bit PCM data, or nothing when the bytes are anything else.
std::optional<Recording> readWav(std::string_view bytes);

}  // namespace tumblekin::sound
