// Speech from the Festival synthesiser with the CMU SLT HTS voice (Debian's festival and
// festvox-us-slt-hts): one festival run speaks a batch of lines into WAV files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wav_reader.h"

namespace tumblekin::sound {

struct SpokenLine {
    std::string words;
    double speed = 1;  // the voice's speaking rate: 1 as it speaks by itself, 0.9 slower
};

class FestivalSpeaker {
  public:
    // The festival program found on PATH, or nothing.
    static std::optional<FestivalSpeaker> findOnPath();

    // Speaks every line in one run of the program, in a scratch folder under `work`; a line
    // the voice could not speak comes back empty. The same lines give the same samples.
    std::vector<std::optional<Recording>> speak(const std::vector<SpokenLine>& lines,
                                                const std::filesystem::path& work) const;

  private:
    explicit FestivalSpeaker(std::filesystem::path program) : program_(std::move(program)) {}

    std::filesystem::path program_;
};

// The Scheme text festival runs for the lines, writing line i to wavFolder/i.wav.
std::string festivalScript(const std::vector<SpokenLine>& lines,
                           const std::filesystem::path& wavFolder);

}  // namespace tumblekin::sound
