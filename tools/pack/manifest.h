// The asset manifest: one line per file the game loads (assets/manifest.tsv).
//
//   name <TAB> kind <TAB> width <TAB> height <TAB> hint
//
// kind is image, sound, music, particle or font; width and height (design points) are given for
// images only; the hint says what the file shows or sounds like, and its first part (up to the
// first comma) names its kind of picture or sound. Blank lines are ignored; lines starting with
// '#' are comments, and a comment after the header heads the entries below it (their section);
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
    int line = 0;         // 1-based line in the manifest text
    std::string section;  // the last "# heading" comment above the entry ("Yoga"), or ""
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    std::vector<std::string> errors;  // "line N: what is wrong"; empty when the text is sound

    // The entry of that exact file name, or null.
    const ManifestEntry* find(std::string_view name) const;
};

// The file a pack holds beside the manifest's: where its outside sources and their licences are
// credited. It is part of a pack, not a file the game loads.
inline constexpr std::string_view kPackCreditsFile = "CREDITS.md";

// The header line every manifest starts with.
inline constexpr std::string_view kManifestHeader = "name\tkind\twidth\theight\thint";

// Reads a manifest. Bad lines are reported in Manifest::errors and left out of the entries.
Manifest parseManifest(std::string_view text);

// "image", "sound", "music", "particle", "font".
std::string_view kindName(AssetKind kind);
std::optional<AssetKind> kindFromName(std::string_view name);

// The style of an entry: its hint up to the first comma ("button" for
// "button, big play").
std::string_view hintStyle(const ManifestEntry& entry);

// The hint after the style, without leading blanks ("big play" for "button, big play").
std::string_view hintDetail(const ManifestEntry& entry);

}  // namespace tumblekin
