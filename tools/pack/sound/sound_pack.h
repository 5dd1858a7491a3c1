// Writes the sounds of the asset pack: every sound and music row of the manifest, voiced,
// synthesised or rendered from notes, brought to the pack's loudness and written as MP3 data
// under the game's file names, several at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loudness.h"
#include "manifest.h"

namespace tumblekin::sound {

// One loudness for the voices and effects; the background music sits below them, so the
// voices carry over it. No peak goes above the ceiling.
inline constexpr double kPackLoudness = -18;   // LUFS
inline constexpr double kMusicLoudness = -25;  // LUFS
inline constexpr double kPeakCeiling = -1;     // dB true peak

// Where a sound comes from.
enum class SoundFamily { Voice, Effect, Music };

struct SoundPackOptions {
    std::filesystem::path out;
    std::filesystem::path soundfont;  // a General MIDI soundfont for the music
    std::filesystem::path scratch;    // where the speech synthesiser writes its takes
    int jobs = 1;                     // sounds made at the same time
    std::function<void()> soundDone;  // called (from any thread) as each sound is finished
};

struct MadeSound {
    std::string file;
    SoundFamily family = SoundFamily::Effect;
    Loudness loudness;  // as written, before encoding
    double seconds = 0;
    std::size_t bytes = 0;
    std::string problem;  // empty when the file was written
};

// The family of a sound row: which of the voice lines, effect recipes and scores has it.
std::optional<SoundFamily> familyOf(std::string_view file);

// Makes and writes every entry (sound and music rows), in the entries' order.
std::vector<MadeSound> writeSounds(const std::vector<ManifestEntry>& entries,
                                   const SoundPackOptions& options);

// One line that gives for each family how many, their loudness and highest peak, their bytes
// ("...; 104 voices -18.2 to -18.0 LUFS, peaks up to -1.0 dBTP, 905 KB; 34 effects ...").
std::string describeSounds(const std::vector<MadeSound>& made);

}  // namespace tumblekin::sound
