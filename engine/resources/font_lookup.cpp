/*
 * Splits text into lines, and each line into runs of a single font. A font name first becomes a
 * chain of font files in chainFor; layout then cuts the text at newlines and layoutLine walks each
 * piece character by character, asking coverage which font of the chain can show it. Coverage is
 * kept in coverages_ for the life of the FontLookup, so a font file that changes on disk after its
 * first use is not read again.
 */
#include "engine/resources/font_lookup.h"

#include <algorithm>
#include <system_error>

#include "engine/services/log.h"

namespace engine {

namespace {

// The error_code overload reports a failed query as false instead of throwing.
bool isFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// One UTF-8 character: its code point and its bytes. A malformed byte stands alone as U+FFFD.
struct Character {
    char32_t codePoint;
    std::string_view bytes;
};

// The text must not be empty, since its first byte is read unchecked. At least one byte is always
// returned, which is what lets the callers' loops end.
Character nextCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size())
        return {0xFFFD, text.substr(0, 1)};
    // The mask strips the length marker from the lead byte. For C3 A9 it keeps 03, and the loop
    // then gives 03 << 6 | 29 = E9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80)
            return {0xFFFD, text.substr(0, 1)};
        c = c << 6 | (b & 0x3F);
    }
    return {c, text.substr(0, length)};
}

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000;
}

}  // namespace

std::string layoutKey(const std::vector<TextLine>& lines) {
    std::string key;
    for (const TextLine& line : lines) {
        for (const TextRun& run : line)
            key += run.font.string() + '\x1f' + run.text + '\x1e';
        key += '\n';
    }
    return key;
}

std::u32string codePointsOf(std::string_view text) {
    std::u32string out;
    while (!text.empty()) {
        const Character c = nextCharacter(text);
        out.push_back(c.codePoint);
        text.remove_prefix(c.bytes.size());
    }
    return out;
}

std::filesystem::path FontLookup::find(const std::string& name) const {
    if (name.empty())
        return {};
    if (isFile(assetDir_ / name))
        return assetDir_ / name;
    if (isFile(assetDir_ / (name + ".ttf")))
        return assetDir_ / (name + ".ttf");
    return {};
}

FontChain FontLookup::chainFor(const std::string& name) {
    FontChain chain;
    if (auto own = find(name); !own.empty()) {
        chain.push_back(own);
    } else if (isFile(kFallbackFontPath)) {
        warn("label: font '%s' not found, using '%s'", name.c_str(), kFallbackFontPath);
    } else {
        warn("label: font '%s' not found and no fallback font at '%s'", name.c_str(),
             kFallbackFontPath);
    }
    // When the named font was not found, the chain is still empty here, so this loop is what adds
    // the fallback font the warning speaks of. With no font at all the chain stays empty.
    for (const char* fallback : kFallbackFontChain) {
        if (isFile(fallback) && std::find(chain.begin(), chain.end(), fallback) == chain.end())
            chain.emplace_back(fallback);
    }
    return chain;
}

const FontCoverage& FontLookup::coverage(const std::filesystem::path& font) {
    auto found = coverages_.find(font);
    if (found == coverages_.end())
        found = coverages_.emplace(font, FontCoverage::ofFile(font)).first;
    return found->second;
}

std::vector<TextLine> FontLookup::layout(std::string_view text, const FontChain& chain) {
    std::vector<TextLine> lines;
    // Empty text gives one empty line, and "a\n" gives two, the second empty.
    while (true) {
        const std::size_t end = text.find('\n');
        lines.push_back(layoutLine(text.substr(0, end), chain));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

TextLine FontLookup::layoutLine(std::string_view line, const FontChain& chain) {
    TextLine runs;
    // Without this, chain.front() below would be called on an empty chain.
    if (chain.empty())
        return runs;
    while (!line.empty()) {
        const Character c = nextCharacter(line);
        line.remove_prefix(c.bytes.size());
        const std::filesystem::path* font = nullptr;
        if (isSpace(c.codePoint) && !runs.empty() && coverage(runs.back().font).covers(c.codePoint))
            font = &runs.back().font;
        for (std::size_t i = 0; font == nullptr && i < chain.size(); ++i) {
            if (coverage(chain[i]).covers(c.codePoint))
                font = &chain[i];
        }
        if (font == nullptr)
            font = &chain.front();
        // Font may point into runs.back(). In that case the two paths are equal and nothing is
        // pushed, so the pointer is not left dangling by a reallocation.
        if (runs.empty() || runs.back().font != *font)
            runs.push_back({"", *font});
        runs.back().text += c.bytes;
    }
    return runs;
}

}  // namespace engine
