#pragma once
// A fresh folder of its own under the system's temporary folder, removed with everything in it
// when its owner goes: one run's settings, so no earlier run's leak into it, or a bench's
// pictures.

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace tumblekin::desktop {

class ScratchFolder {
  public:
    ScratchFolder() = default;  // no folder
    // Makes "<temp>/<prefix>-XXXXXX"; the path is empty when it cannot be made.
    explicit ScratchFolder(const std::string& prefix) {
        std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~ScratchFolder() { remove(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ScratchFolder(ScratchFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    ScratchFolder& operator=(ScratchFolder&& other) noexcept {
        if (this != &other) {
            remove();
            path_ = std::exchange(other.path_, {});
        }
        return *this;
    }

    const std::filesystem::path& path() const { return path_; }
    explicit operator bool() const { return !path_.empty(); }

  private:
    void remove() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
        path_.clear();
    }

    std::filesystem::path path_;
};

}  // namespace tumblekin::desktop
