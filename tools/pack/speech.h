// Spoken placeholder voice lines, made by the espeak-ng program when it is installed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tumblekin::placeholder {

// The words a voice file says: its name without the extension, with underscores and digits
// read as blanks ("Three_3.m4a" says "Three", "Wow look at yourself__camera.m4a" says "Wow look
// at yourself camera").
std::string spokenWords(std::string_view fileName);

class Speaker {
  public:
    // The espeak-ng program found on PATH, or nothing.
    static std::optional<Speaker> findOnPath();

    // Speaks words into a WAV file with fixed voice, speed and pitch, so that the same words give
    // the same bytes on every run. The words go to the program as one argument, never through a
    // shell. False when the program fails or writes nothing.
    bool speak(std::string_view words, const std::filesystem::path& wavFile) const;

  private:
    explicit Speaker(std::filesystem::path program) : program_(std::move(program)) {}

    std::filesystem::path program_;
};

}  // namespace tumblekin::placeholder
