// The asset manifest: one line per file the game loads (assets/manifest.tsv).
//
//   name <TAB> kind <TAB> width <TAB> height <TAB> hint
//
// kind is image, sound, music, particle or font; width and height (design points) are given for
// images only; the hint says what the file shows or sounds like, and its first part (up to the
// first comma) names the placeholder style. Lines starting with '#' and blank lines are ignored;
// the first other line is the header.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumblekin {

enum class AssetKind { Image, Sound, Music, Particle, Font };

struct ManifestEntry {
    std::string name;
    AssetKind kind = AssetKind::Image;
    int width = 0;   // images only
    int height = 0;  // images only
    std::string hint;
    int line = 0;  // 1-based line in the manifest text
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    std::vector<std::string> errors;  // "line N: what is wrong"; empty when the text is sound

    // The entry of that exact file name, or null.
    const ManifestEntry* find(std::string_view name) const;
};

// The header line every manifest starts with.
inline constexpr std::string_view kManifestHeader = "name\tkind\twidth\theight\thint";

// Reads a manifest. Bad lines are reported in Manifest::errors and left out of the entries.
Manifest parseManifest(std::string_view text);

// "image", "sound", "music", "particle", "font".
std::string_view kindName(AssetKind kind);
std::optional<AssetKind> kindFromName(std::string_view name);

// The placeholder style of an entry: its hint up to the first comma ("button" for
// "button, big play").
std::string_view hintStyle(const ManifestEntry& entry);

// The hint after the style, without leading blanks ("big play" for "button, big play").
std::string_view hintDetail(const ManifestEntry& entry);

}  // namespace tumblekin
