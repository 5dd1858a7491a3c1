// Running the helper programs of the generator (the speech synthesiser) and a scratch folder
// for what they write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumblekin::sound {

// The program of that name in a folder of PATH, or nothing.
std::optional<std::filesystem::path> findProgram(std::string_view name);

// Runs the program with the arguments (never through a shell), reading nothing and printing
// nothing; true when it exits with 0.
bool runSilently(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// A fresh folder under `parent`, removed with everything in it when the object goes.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::filesystem::path& parent);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace tumblekin::sound
