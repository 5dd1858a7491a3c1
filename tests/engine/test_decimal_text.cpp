// Decimal numbers in text: the standard library's way, and (in a second binary, built with
// TUMBLEKIN_DECIMAL_TEXT_WITH_C_LIBRARY) the C library's way that browsers build with. Both
// must read and write the same texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "engine/decimal_text.h"

namespace {

struct ReadCase {
    const char* text;
    std::optional<double> value;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class DecimalRead : public testing::TestWithParam<ReadCase> {};

TEST_P(DecimalRead, TakesOnlyAWholeNumber) {
    EXPECT_EQ(engine::parseDouble(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, DecimalRead,
    testing::Values(ReadCase{"0.9", 0.9}, ReadCase{"-12.5", -12.5}, ReadCase{"1e-05", 1e-05},
                    ReadCase{"3", 3.0}, ReadCase{"", std::nullopt}, ReadCase{"+1", std::nullopt},
                    ReadCase{" 1", std::nullopt}, ReadCase{"1 ", std::nullopt},
                    ReadCase{"0x10", std::nullopt}, ReadCase{"1.5x", std::nullopt},
                    ReadCase{"1,5", std::nullopt}, ReadCase{"1e999", std::nullopt}));

TEST(DecimalText, ReadsWholeNumbersOnly) {
    EXPECT_EQ(engine::parseInt("42"), 42);
    EXPECT_EQ(engine::parseInt("-7"), -7);
    for (const char* text : {"", "4.2", "+1", " 1", "99999999999"})
        EXPECT_EQ(engine::parseInt(text), std::nullopt) << text;
    // Each type its own range: a seed is never negative, an event count may pass an int's.
    EXPECT_EQ(engine::parseWhole<std::uint32_t>("4294967295"), 4294967295u);
    EXPECT_EQ(engine::parseWhole<std::uint32_t>("-3"), std::nullopt);
    EXPECT_EQ(engine::parseWhole<std::uint32_t>("4294967296"), std::nullopt);
    EXPECT_EQ(engine::parseWhole<long>("99999999999"), 99999999999L);
}

TEST(DecimalText, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(engine::formatFloat(0.9f), "0.9");
    EXPECT_EQ(engine::formatFloat(1.0f), "1");
    EXPECT_EQ(engine::formatFloat(-0.25f), "-0.25");
    for (float v : {0.9f, 1.0f / 3, 100.0f, 1e-05f, 123456.78f, -7.0e20f}) {
        std::optional<float> back = engine::parseFloat(engine::formatFloat(v));
        ASSERT_TRUE(back.has_value()) << engine::formatFloat(v);
        EXPECT_EQ(*back, v) << engine::formatFloat(v);
    }
}

}  // namespace
