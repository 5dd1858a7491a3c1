#include "engine/resources/font_lookup.h"

#include <system_error>

#include "engine/nodes/label.h"

namespace engine {

namespace {

// Latin and Cyrillic first, then a font with Japanese (and the other CJK) glyphs.
constexpr const char* kFallbackChain[] = {
    kFallbackFontPath,
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

}  // namespace

std::vector<std::filesystem::path> fallbackFonts() {
    std::vector<std::filesystem::path> present;
    for (const char* file : kFallbackChain) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            present.emplace_back(file);
    }
    return present;
}

}  // namespace engine
