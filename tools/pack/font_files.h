// The fonts of the pack under the names the game loads: the rounded label font for titles and
// results, the seven-segment font for the sports clock. Japanese and Russian text comes through
// the engine's chain of system fonts.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "credits.h"
#include "kit/studio.h"
#include "manifest.h"

namespace tumblekin::pack {

struct FontSources {
    std::filesystem::path label;  // Fredoka Bold, in the repository
    std::filesystem::path clock;  // DSEG7 Classic Bold, from Debian's fonts-dseg
};

// Copies the font a font row names; an error text when the row is unknown or the copy fails.
std::optional<std::string> writeFont(const ManifestEntry& entry, const FontSources& sources,
                                     const std::filesystem::path& folder);

// The credits of the pictures (the emoji used) and of the fonts.
void addPictureCredits(Credits& credits, const ArtFolder& art,
                       const std::set<std::string>& emojiUsed);
void addFontCredits(Credits& credits, const ArtFolder& art, const FontSources& sources);

}  // namespace tumblekin::pack
