// Music rendered by FluidSynth from a General MIDI soundfont (Debian's fluid-soundfont-gm).
#pragma once

#include <filesystem>
#include <string>

#include "scores.h"
#include "wave.h"

namespace tumblekin::sound {

struct Rendering {
    Stereo music;
    std::string error;  // empty when it rendered
};

// A loop comes out exactly its bars long and starts with the reverb and the notes that ring
// over from its own end, so it repeats without a seam; a jingle rings out and ends with a
// short fade. The same score gives the same samples.
Rendering renderScore(const Score& score, const std::filesystem::path& soundfont);

}  // namespace tumblekin::sound
