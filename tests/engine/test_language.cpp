// The device language the game speaks, from what hosts hand over: Android's locale, the
// browser's language, a desktop's LANG.

#include <gtest/gtest.h>

#include "engine/services/language.h"

namespace {

struct LanguageCase {
    const char* given;
    const char* code;  // nullptr: not a language code
};

class LanguageCodes : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageCodes, TakeTheLeadingTwoLetters) {
    const LanguageCase c = GetParam();
    auto code = engine::languageCode(c.given);
    if (c.code == nullptr) {
        EXPECT_FALSE(code) << *code;
    } else {
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, c.code);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, LanguageCodes,
    testing::Values(LanguageCase{"ja", "ja"}, LanguageCase{"RU", "ru"}, LanguageCase{"ja_JP", "ja"},
                    LanguageCase{"de-AT", "de"}, LanguageCase{"es.UTF-8", "es"},
                    LanguageCase{"ru_RU.UTF-8", "ru"}, LanguageCase{"", nullptr},
                    LanguageCase{"e", nullptr}, LanguageCase{"eng", nullptr},
                    LanguageCase{"C.UTF-8", nullptr}, LanguageCase{"12", nullptr},
                    LanguageCase{"j\xc3\xa1", nullptr}));

}  // namespace
