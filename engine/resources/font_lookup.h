#pragma once
// Fonts for text. A font name is looked up in the asset folder as given, then with ".ttf". A
// text is drawn in a chain of fonts: its own font, then the system fonts that cover the scripts
// game fonts often lack (Cyrillic and Greek in DejaVu Sans, Japanese in IPA Gothic). Each
// character goes to the first font of the chain that has it, so a text falls into runs of one
// font each; every backend draws those runs side by side.

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/font_coverage.h"

namespace engine {

// Used in place of a font that cannot be found.
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Tried in this order after a text's own font.
inline constexpr std::array<const char*, 2> kFallbackFontChain = {
    kFallbackFontPath,
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
};

// Part of a line drawn in one font.
struct TextRun {
    std::string text;
    std::filesystem::path font;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};
using TextLine = std::vector<TextRun>;
using FontChain = std::vector<std::filesystem::path>;

// One key for a text laid out in runs (every run's font and text, lines apart), for caches of
// drawn texts.
std::string layoutKey(const std::vector<TextLine>& lines);

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string codePointsOf(std::string_view text);

class FontLookup {
  public:
    explicit FontLookup(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {}

    // The font file of a name in the asset folder; empty when there is none.
    std::filesystem::path find(const std::string& name) const;
    // The chain for a text in the named font: that font (or, with one log line, the fallback
    // font when it cannot be found), then every fallback font that exists, each once.
    FontChain chainFor(const std::string& name);
    // The text's lines (split at '\n'), each split into runs: a character goes to the first font
    // of the chain that has it (the first font when none has it); white space stays in the run
    // it follows when that run's font has it.
    std::vector<TextLine> layout(std::string_view text, const FontChain& chain);
    // What a font file covers, read once per file.
    const FontCoverage& coverage(const std::filesystem::path& font);

  private:
    TextLine layoutLine(std::string_view line, const FontChain& chain);
    std::filesystem::path assetDir_;
    std::map<std::filesystem::path, FontCoverage> coverages_;
};

}  // namespace engine
