#pragma once
// Which characters a font file has glyphs for, read from its character map (the `cmap` table of
// a TrueType or OpenType file, or of the first font of a collection). Only the byte ranges the
// file itself declares are read, every offset is checked, and a file that cannot be read covers
// nothing.

#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class FontCoverage {
  public:
    FontCoverage() = default;
    // Reads the character map of a font file (empty coverage when it cannot).
    static FontCoverage ofFile(const std::filesystem::path& file);
    // The same from the bytes of a whole font file.
    static FontCoverage ofBytes(std::span<const std::uint8_t> bytes);

    bool covers(char32_t codePoint) const;
    bool empty() const { return ranges_.empty(); }
    // Covered code points as sorted, disjoint, inclusive ranges.
    const std::vector<std::pair<char32_t, char32_t>>& ranges() const { return ranges_; }

  private:
    void normalise();
    std::vector<std::pair<char32_t, char32_t>> ranges_;
};

}  // namespace engine
