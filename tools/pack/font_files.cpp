/*
 * Copies fonts into the pack under the names the game loads and records where pictures and fonts
 * came from. A name is looked up in a fixed table, whose role picks the source file. The credits
 * spell out the same file names in their text, so a change to the table needs a change there too.
 */
#include "font_files.h"

#include <array>
#include <string_view>
#include <system_error>

#include "whole_file.h"

namespace tumblekin::pack {
namespace {

// The role decides which source is copied, so several names can share one font: both Label rows
// copy sources.label.
enum class FontRole { Label, Clock };

struct FontRow {
    std::string_view name;  // as the game loads it
    FontRole role;
};

constexpr std::array<FontRow, 3> kFonts{{
    {"Label_font.ttf", FontRole::Label},
    {"BradBunR.ttf", FontRole::Label},
    {"LiquidCrystal-Bold.ttf", FontRole::Clock},
}};

// A licence file that cannot be read gives empty text, so its credit is still listed, with nothing
// between the fences.
std::string readText(const std::filesystem::path& file) {
    return readWholeFile(file).value_or("");
}

// Debian ships the DSEG licence in the package's copyright file.
constexpr std::string_view kDsegLicenceNote =
    "SIL Open Font License, Version 1.1: the full text is the same as the one given for Fredoka "
    "above (Debian: /usr/share/doc/fonts-dseg/copyright).\n";

}  // namespace

// An empty result means success; a value is the reason for failure. Names must match exactly,
// including case.
std::optional<std::string> writeFont(const ManifestEntry& entry, const FontSources& sources,
                                     const std::filesystem::path& folder) {
    for (const FontRow& row : kFonts) {
        if (row.name != entry.name) {
            continue;
        }
        const std::filesystem::path& source =
            row.role == FontRole::Label ? sources.label : sources.clock;
        // With an error code a failed copy comes back as a message instead of an exception.
        // Overwriting lets a pack be written again into the same folder.
        std::error_code error;
        std::filesystem::copy_file(source, folder / entry.name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            return "cannot copy " + source.string() + ": " + error.message();
        }
        return std::nullopt;
    }
    return "no font is known for this name";
}

void addPictureCredits(Credits& credits, const ArtFolder& art,
                       const std::set<std::string>& emojiUsed) {
    std::string list;
    // The set is sorted and free of duplicates, so the list does not depend on the order of use:
    // "cat" and "apple" give "apple, cat".
    for (const std::string& name : emojiUsed) {
        list += (list.empty() ? "" : ", ") + name;
    }
    credits.add({"Pictures", "Fluent Emoji (flat style), Copyright (c) Microsoft Corporation",
                 "Taken from the npm package @iconify-json/fluent-emoji-flat 1.2.6 (the icon "
                 "bodies re-wrapped as SVG files), drawn with librsvg into the pack's pictures, "
                 "some with a white border and a shadow. Emoji used: " +
                     list + ".",
                 readText(art.emojiLicence())});
}

void addFontCredits(Credits& credits, const ArtFolder& art, const FontSources& sources) {
    credits.add({"Fonts", "Fredoka, Copyright 2016 The Fredoka Project Authors",
                 "Fredoka Bold (Latin), from the npm package @fontsource/fredoka 5.3.0, unwrapped "
                 "from WOFF to TrueType; copied as Label_font.ttf and BradBunR.ttf (the font "
                 "keeps its own name inside). Also the words drawn on pictures.",
                 readText(art.fontLicence())});
    // Must be added after Fredoka, because its licence note points to the full text "above" and
    // Credits keeps the order of adding within a section.
    credits.add({"Fonts", "DSEG7 Classic, Copyright (c) 2017 keshikan",
                 "DSEG7 Classic Bold from Debian's fonts-dseg (" + sources.clock.string() +
                     "), copied as LiquidCrystal-Bold.ttf.",
                 std::string(kDsegLicenceNote)});
}

}  // namespace tumblekin::pack
