#pragma once
// The fonts that stand in for a label's own font: asked, in order, for each character the
// label's font lacks (Cyrillic, Japanese), so every renderer draws the same text with the same
// fonts. Only the files present on this machine are listed.

#include <filesystem>
#include <vector>

namespace engine {

std::vector<std::filesystem::path> fallbackFonts();

}  // namespace engine
