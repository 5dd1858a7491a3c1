#pragma once
// A whole file's bytes, as the generator reads its manifest, licences and the voice takes.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tumblekin::pack {

// Nothing when the file cannot be opened.
inline std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace tumblekin::pack
