/*
 * Finds out which code points a font file has glyphs for by reading its character map. ofFile()
 * loads the bytes, and ofBytes() walks from the table directory to the `cmap` table and on to its
 * Unicode subtables, whose readers append ranges to one shared list. normalise() must run after
 * the last append, since covers() does a binary search that needs sorted, disjoint ranges. Reads
 * past the end yield no value, so a truncated font gives the ranges found so far, or none.
 */
#include "engine/resources/font_coverage.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace engine {

namespace {

// Past this many character groups a map is taken to be broken rather than read on.
constexpr std::uint32_t kMaxGroups = 1u << 20;
// Format 12 groups are cut off here, which also keeps the + 1 in normalise() from overflowing.
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Big-endian reads from a byte window; every read says whether it fitted.
class Bytes {
  public:
    explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
    std::size_t size() const { return data_.size(); }
    std::optional<std::uint16_t> u16(std::size_t at) const {
        // Testing `at` first keeps the unsigned subtraction from wrapping round; adding 2 to a
        // huge `at` could wrap as well.
        if (at > data_.size() || data_.size() - at < 2)
            return std::nullopt;
        return static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1]);
    }
    std::optional<std::uint32_t> u32(std::size_t at) const {
        if (at > data_.size() || data_.size() - at < 4)
            return std::nullopt;
        return static_cast<std::uint32_t>(data_[at]) << 24 |
               static_cast<std::uint32_t>(data_[at + 1]) << 16 |
               static_cast<std::uint32_t>(data_[at + 2]) << 8 |
               static_cast<std::uint32_t>(data_[at + 3]);
    }
    // The window [at, at + length), clipped to the data.
    Bytes sub(std::size_t at, std::size_t length) const {
        // subspan() requires a start within the data, so a start at or past the end gives an empty
        // window, from which each read fails.
        if (at >= data_.size())
            return Bytes({});
        return Bytes(data_.subspan(at, std::min(length, data_.size() - at)));
    }

  private:
    std::span<const std::uint8_t> data_;
};

// Packs four letters in the byte order u32() reads, so that a tag compares as one number; the
// fifth element is the string's terminator.
constexpr std::uint32_t tag(const char (&t)[5]) {
    return static_cast<std::uint32_t>(t[0]) << 24 | static_cast<std::uint32_t>(t[1]) << 16 |
           static_cast<std::uint32_t>(t[2]) << 8 | static_cast<std::uint32_t>(t[3]);
}

// Where the font's table directory starts: 0, or the first font of a collection.
std::optional<std::uint32_t> directoryOffset(const Bytes& file) {
    auto version = file.u32(0);
    if (!version)
        return std::nullopt;
    // A collection opens with its own header, in which the offset of the first font stands at byte
    // 12. Fonts after the first are not looked at.
    if (*version == tag("ttcf"))
        return file.u32(12);
    return 0;
}

// The bytes of the `cmap` table.
std::optional<Bytes> cmapTable(const Bytes& file) {
    auto directory = directoryOffset(file);
    if (!directory)
        return std::nullopt;
    auto tables = file.u16(*directory + 4);
    if (!tables)
        return std::nullopt;
    for (std::uint32_t i = 0; i < *tables; ++i) {
        // The directory has a 12-byte header and then 16-byte records: tag, checksum, offset,
        // length. The offset counts from the start of the file, also within a collection, hence
        // file.sub() without adding the directory's position.
        std::size_t record = *directory + 12 + 16 * static_cast<std::size_t>(i);
        auto name = file.u32(record);
        auto offset = file.u32(record + 8);
        auto length = file.u32(record + 12);
        if (!name || !offset || !length)
            return std::nullopt;
        if (*name == tag("cmap"))
            return file.sub(*offset, *length);
    }
    return std::nullopt;
}

using Ranges = std::vector<std::pair<char32_t, char32_t>>;

// A format 4 map: 16-bit code points in segments, either shifted by a delta or looked up in
// the glyph array; glyph 0 means none.
void readFormat4(const Bytes& map, Ranges& out) {
    auto segCountX2 = map.u16(6);
    if (!segCountX2)
        return;
    const std::size_t segments = *segCountX2 / 2;
    // Four parallel arrays of 16-bit values, with two bytes of padding after the first. With two
    // segments they start at 14, 20, 24 and 28.
    const std::size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      rangeOffsets = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
        auto end = map.u16(ends + 2 * s);
        auto start = map.u16(starts + 2 * s);
        auto delta = map.u16(deltas + 2 * s);
        auto rangeOffset = map.u16(rangeOffsets + 2 * s);
        if (!end || !start || !delta || !rangeOffset)
            return;
        if (*start > *end)
            continue;
        if (*rangeOffset == 0) {
            // Every code point but the one that the delta sends to glyph 0.
            const auto none = static_cast<std::uint16_t>(0x10000 - *delta);
            // A segment 0x20 to 0x7E with delta 0xFFE0 has none = 0x20, so only 0x21 to 0x7E is
            // added. If none falls outside the segment, the whole of it counts.
            if (none < *start || none > *end) {
                out.emplace_back(*start, *end);
                continue;
            }
            if (none > *start)
                out.emplace_back(*start, none - 1u);
            if (none < *end)
                out.emplace_back(none + 1u, *end);
            continue;
        }
        // The glyph array entry lies rangeOffset bytes past this segment's own offset field.
        const std::size_t base = rangeOffsets + 2 * s + *rangeOffset;
        // The counter is wider than 16 bits because a segment may end at 0xFFFF, where a 16-bit
        // one would wrap to 0 and loop forever.
        for (std::uint32_t c = *start; c <= *end; ++c) {
            auto glyph = map.u16(base + 2 * (c - *start));
            // Running out of data ends this segment only; later ones may still be readable.
            if (!glyph)
                break;
            if (*glyph != 0)
                out.emplace_back(c, c);
        }
    }
}

// A format 12 map: groups of consecutive code points mapped to consecutive glyphs.
void readFormat12(const Bytes& map, Ranges& out) {
    auto groups = map.u32(12);
    if (!groups || *groups > kMaxGroups)
        return;
    for (std::uint32_t g = 0; g < *groups; ++g) {
        const std::size_t at = 16 + 12 * static_cast<std::size_t>(g);
        auto first = map.u32(at);
        auto last = map.u32(at + 4);
        auto glyph = map.u32(at + 8);
        if (!first || !last || !glyph)
            return;
        // Glyphs count up from the group's first, so only the first code point can map to glyph 0
        // here. A group of one such character leaves from > to and adds nothing.
        const char32_t from = *glyph == 0 ? *first + 1 : *first;
        const char32_t to = std::min<char32_t>(*last, kLastCodePoint);
        if (from <= to)
            out.emplace_back(from, to);
    }
}

// The Unicode maps: the Unicode platform, or Windows' BMP and full-repertoire maps.
bool isUnicodeMap(std::uint16_t platform, std::uint16_t encoding) {
    return platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
}

}  // namespace

FontCoverage FontCoverage::ofBytes(std::span<const std::uint8_t> data) {
    FontCoverage coverage;
    auto cmap = cmapTable(Bytes(data));
    auto subtables = cmap ? cmap->u16(2) : std::nullopt;
    if (!subtables)
        return coverage;
    for (std::uint32_t i = 0; i < *subtables; ++i) {
        // Subtable records follow the 4-byte table header, 8 bytes each; their offsets count from
        // the start of the `cmap` table.
        const std::size_t record = 4 + 8 * static_cast<std::size_t>(i);
        auto platform = cmap->u16(record);
        auto encoding = cmap->u16(record + 2);
        auto offset = cmap->u32(record + 4);
        if (!platform || !encoding || !offset)
            break;
        // Other maps number characters in encodings of their own, so their codes must not be mixed
        // in with Unicode ranges.
        if (!isUnicodeMap(*platform, *encoding))
            continue;
        // The length passed is simply large enough; sub() clips it to the end of the table.
        const Bytes map = cmap->sub(*offset, cmap->size());
        // An unreadable format is an empty optional, equal to neither 4 nor 12, and the subtable
        // is skipped.
        auto format = map.u16(0);
        if (format == 4)
            readFormat4(map, coverage.ranges_);
        else if (format == 12)
            readFormat12(map, coverage.ranges_);
    }
    coverage.normalise();
    return coverage;
}

// A file that cannot be opened gives an empty coverage, the same result as a font without a usable
// map.
FontCoverage FontCoverage::ofFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return ofBytes(bytes);
}

bool FontCoverage::covers(char32_t codePoint) const {
    // Finds the first range starting after the code point; the one before it is the only range
    // that can hold it. If there is none before, the list is empty or starts later.
    auto after = std::upper_bound(
        ranges_.begin(), ranges_.end(), codePoint,
        [](char32_t c, const std::pair<char32_t, char32_t>& r) { return c < r.first; });
    return after != ranges_.begin() && codePoint <= std::prev(after)->second;
}

void FontCoverage::normalise() {
    std::sort(ranges_.begin(), ranges_.end());
    std::vector<std::pair<char32_t, char32_t>> merged;
    for (const auto& r : ranges_) {
        // Touching ranges join as well as overlapping ones: 0x41-0x5A and 0x5B-0x60 become
        // 0x41-0x60.
        if (!merged.empty() && r.first <= merged.back().second + 1) {
            // The larger end is kept because a range may lie inside the previous one: 1-100
            // followed by 5-10 must stay 1-100, or covers(50) would test 5-10 and answer no.
            merged.back().second = std::max(merged.back().second, r.second);
        } else {
            merged.push_back(r);
        }
    }
    ranges_ = std::move(merged);
}

}  // namespace engine
