// Fonts: the characters a font file covers (from its character map, broken files covering
// nothing), the chain a text is drawn in, and how a text falls into runs of one font each.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/engine.h"
#include "engine/nodes/label.h"
#include "engine/resources/font_coverage.h"
#include "engine/resources/font_lookup.h"
#include "tests/engine/fake_renderer.h"
#include "tests/support/test_engine.h"

namespace {

using engine::FontCoverage;
using engine::TextRun;
using Bytes = std::vector<std::uint8_t>;

// Checks three stages of choosing fonts: which characters a file covers, which chain of files a
// font name gives, and how a text splits into runs along that chain. Coverage is tested on a small
// font assembled byte by byte, so that its contents are known and can be cut or damaged. The other
// tests need the first two fallback fonts on the machine and skip themselves where either is
// absent. The order of these two constants matters, as expected chains list them in it.
const std::filesystem::path kDejaVu = engine::kFallbackFontChain[0];
const std::filesystem::path kJapanese = engine::kFallbackFontChain[1];

// Font files store numbers high byte first, whatever the machine's own order. Bits above the lower
// 16 are dropped.
void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v >> 16);
    put16(b, v & 0xFFFF);
}

// A font file with only a character map: a format 4 map for 'A'..'C' (by delta, with 'B'
// sent to glyph 0) and 'x'..'z' (by glyph array, 'y' missing), and a format 12 map for
// U+1F600..U+1F602.
Bytes tinyFont() {
    Bytes format4;
    // Format, length and language. The length stays 0, so the map can be read only by a reader
    // that does not rely on that field.
    put16(format4, 4), put16(format4, 0), put16(format4, 0);
    // Twice the segment count, here 6 for three segments, then three search hints left at 0.
    put16(format4, 3 * 2), put16(format4, 0), put16(format4, 0), put16(format4, 0);
    // The ends of the segments: 'C', 'z' and the closing 0xFFFF that the format requires. All ends
    // come first, then a padding word, then all starts.
    for (unsigned end : {0x43u, 0x7Au, 0xFFFFu})
        put16(format4, end);
    put16(format4, 0);
    for (unsigned start : {0x41u, 0x78u, 0xFFFFu})
        put16(format4, start);
    // Deltas add modulo 65536. The first is 0xFFBE, so 'A' becomes glyph 0xFFFF, 'B' becomes 0 and
    // 'C' becomes 1. The closing segment's 1 turns 0xFFFF into glyph 0, which leaves that
    // character uncovered.
    for (unsigned delta : {0x10000u - 0x42u, 0u, 1u})  // 'B' + delta = glyph 0
        put16(format4, delta);
    // An offset counts in bytes from its own place: 4 skips the second entry itself and the third,
    // and so lands on the glyph array's first element. A 0 means that the segment uses its delta
    // alone.
    put16(format4, 0), put16(format4, 4), put16(format4, 0);  // the array follows the offsets
    for (unsigned glyph : {7u, 0u, 9u})
        put16(format4, glyph);
    Bytes format12;
    // The length 28 is the 16-byte header plus one group of 12 bytes.
    put16(format12, 12), put16(format12, 0), put32(format12, 28), put32(format12, 0);
    // One group: first character, last character, and the glyph of the first.
    put32(format12, 1), put32(format12, 0x1F600), put32(format12, 0x1F602), put32(format12, 5);

    Bytes cmap;
    put16(cmap, 0), put16(cmap, 2);
    // Offsets count from the start of the character map: 4 bytes of header and two records of 8
    // put the first map at 20. The second follows the 46 bytes of format 4, at 66.
    put16(cmap, 3), put16(cmap, 1), put32(cmap, 4 + 16);
    put16(cmap, 3), put16(cmap, 10),
        put32(cmap, static_cast<std::uint32_t>(4 + 16 + format4.size()));
    cmap.insert(cmap.end(), format4.begin(), format4.end());
    cmap.insert(cmap.end(), format12.begin(), format12.end());

    Bytes file;
    put32(file, 0x00010000), put16(file, 1), put16(file, 0), put16(file, 0), put16(file, 0);
    file.insert(file.end(), {'c', 'm', 'a', 'p'});
    // Checksum, offset and length of the only table. It starts at 28, after the 12-byte file
    // header and its own 16-byte record.
    put32(file, 0), put32(file, 12 + 16), put32(file, static_cast<std::uint32_t>(cmap.size()));
    file.insert(file.end(), cmap.begin(), cmap.end());
    return file;
}

TEST(FontCoverage, ReadsDeltaGlyphArrayAndGroupMaps) {
    FontCoverage c = FontCoverage::ofBytes(tinyFont());
    for (char32_t yes : {U'A', U'C', U'x', U'z', U'\U0001F600', U'\U0001F602'})
        EXPECT_TRUE(c.covers(yes)) << static_cast<unsigned>(yes);
    for (char32_t no : {U'B', U'y', U'D', U' ', U'\U0001F603', U'\uFFFF'})
        EXPECT_FALSE(c.covers(no)) << static_cast<unsigned>(no);
}

TEST(FontCoverage, BrokenFilesCoverNothing) {
    const Bytes whole = tinyFont();
    // Every cut of the file reads safely; none covers more than the whole.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        // The format 12 map is the last thing in the file, so even a cut of one byte damages its
        // only group and U+1F601 must be lost.
        FontCoverage c = FontCoverage::ofBytes({whole.data(), cut});
        EXPECT_FALSE(c.covers(U'\U0001F601')) << cut;
    }
    // A group count far past the file's end drops that map alone.
    Bytes hugeCount = whole;
    // The last 16 bytes are the group count, 4 bytes, and the single group, 12 bytes. Filling the
    // count with 0xFF claims over four billion groups, while the format 4 map before it stays
    // whole.
    const std::size_t groups = whole.size() - 16;
    for (std::size_t i = 0; i < 4; ++i)
        hugeCount[groups + i] = 0xFF;
    FontCoverage partly = FontCoverage::ofBytes(hugeCount);
    EXPECT_TRUE(partly.covers(U'A'));
    EXPECT_FALSE(partly.covers(U'\U0001F601'));
    const std::string text = "font bytes";
    EXPECT_TRUE(
        FontCoverage::ofBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})
            .empty());
    EXPECT_TRUE(FontCoverage::ofFile("/no/such/font.ttf").empty());
}

bool haveSystemFonts() {
    return std::filesystem::exists(kDejaVu) && std::filesystem::exists(kJapanese);
}

TEST(FontCoverage, TheFallbackFontsCoverCyrillicAndJapanese) {
    if (!haveSystemFonts())
        GTEST_SKIP() << "no fallback fonts";
    FontCoverage latin = FontCoverage::ofFile(kDejaVu);
    FontCoverage japanese = FontCoverage::ofFile(kJapanese);
    // A loop over a string literal also visits its closing zero, which the check lets through.
    for (char32_t c : U"Level уровень доделанный")
        EXPECT_TRUE(c == 0 || latin.covers(c)) << static_cast<unsigned>(c);
    for (char32_t c : U"レベル完成した") {
        EXPECT_TRUE(c == 0 || japanese.covers(c)) << static_cast<unsigned>(c);
        // The Latin font must lack these characters, or the run tests below would find them in the
        // chain's first font.
        EXPECT_TRUE(c == 0 || !latin.covers(c)) << static_cast<unsigned>(c);
    }
}

struct RunCase {
    const char* name;
    const char* text;
    // Has the same shape as texts: for "Go レベル!" the indices 0, 1, 0 belong to "Go ", "レベル" and
    // "!".
    std::vector<std::vector<int>> fonts;  // per line, the chain index of each run
    std::vector<std::vector<const char*>> texts;
};

class TextRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(TextRuns, EachCharacterGoesToTheFirstFontThatHasIt) {
    if (!haveSystemFonts())
        GTEST_SKIP() << "no fallback fonts";
    testing_support::TestEngine t;
    const engine::FontChain chain = {kDejaVu, kJapanese};
    const RunCase& c = GetParam();
    auto lines = t->fonts().layout(c.text, chain);
    // Stops the test on a different number of lines, since the loop below indexes the expected
    // texts by line.
    ASSERT_EQ(lines.size(), c.texts.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        std::vector<TextRun> expected;
        for (std::size_t r = 0; r < c.texts[l].size(); ++r)
            expected.push_back({c.texts[l][r], chain[static_cast<std::size_t>(c.fonts[l][r])]});
        EXPECT_EQ(lines[l], expected) << "line " << l;
    }
}

// A space inside Japanese text stays in the run around it instead of splitting it. Characters no
// font has, and a byte that is not valid UTF-8, go unchanged to the chain's first font. An empty
// text still gives one line, with no runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRuns,
    ::testing::Values(
        RunCase{"latin", "Level Completed", {{0}}, {{"Level Completed"}}},
        RunCase{"cyrillic", "уровень доделанный", {{0}}, {{"уровень доделанный"}}},
        RunCase{"japanese_space_stays", "レベル 完成した", {{1}}, {{"レベル 完成した"}}},
        RunCase{"mixed", "Go レベル!", {{0, 1, 0}}, {{"Go ", "レベル", "!"}}},
        RunCase{"lines", "A\nレ", {{0}, {1}}, {{"A"}, {"レ"}}},
        RunCase{"nobody_has_it", "\xF0\x9F\x80\x80\xFF", {{0}}, {{"\xF0\x9F\x80\x80\xFF"}}},
        RunCase{"empty", "", {{}}, {{}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontChain, OwnFontFirstThenEachFallbackOnce) {
    if (!haveSystemFonts())
        GTEST_SKIP() << "no fallback fonts";
    testing_support::TestEngine t;
    // The copy has the same contents as the first fallback but another path, so both stay in the
    // chain.
    std::filesystem::copy_file(kDejaVu, t.assets() / "BradBunR.ttf");
    EXPECT_EQ(t->fonts().chainFor("BradBunR"),
              (engine::FontChain{t.assets() / "BradBunR.ttf", kDejaVu, kJapanese}));
    EXPECT_EQ(t->fonts().chainFor("Missing"), (engine::FontChain{kDejaVu, kJapanese}));
}

TEST(FontChain, ALabelDrawsAndMeasuresItsRuns) {
    if (!haveSystemFonts())
        GTEST_SKIP() << "no fallback fonts";
    testing_support::TestEngine t;
    auto renderer = std::make_unique<FakeRenderer>();
    // The engine takes ownership of the renderer in the next line, so the pointer is kept here to
    // read what it recorded.
    FakeRenderer* fake = renderer.get();
    t->setRenderer(std::move(renderer));
    auto label = engine::Label::create("Level Completed", "BradBunR", 50);
    label->setString("уровень доделанный");
    // The fake keeps only the lines of its latest measurement, so they match only if this last
    // change of text was measured again.
    label->setString("レベル 完成した");
    const std::vector<engine::TextLine> expected = {{{"レベル 完成した", kJapanese}}};
    EXPECT_EQ(label->lines(), expected);
    EXPECT_EQ(fake->measuredLines, expected);
    engine::DrawList list;
    label->visit(list, engine::Affine{});
    ASSERT_EQ(list.size(), 1u);
    // The lines drawn must equal the lines measured, or the label's size would not fit what
    // appears.
    EXPECT_EQ(std::get<engine::TextDraw>(list.commands()[0]).lines, expected);
}

}  // namespace
