// The page's command line, as page.js makes it from the browser and the page's address.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "web/page_options.h"

namespace {

using tumblekin::web::PageOptions;
using tumblekin::web::parsePageOptions;

struct LanguageCase {
    const char* browser;  // navigator.language
    const char* game;     // the game's two letters
};

class BrowserLanguage : public testing::TestWithParam<LanguageCase> {};

// The browser's text is passed as an argument of its own, so the empty case is a present but empty
// value, not a missing one.
TEST_P(BrowserLanguage, BecomesTwoLowerCaseLetters) {
    PageOptions options = parsePageOptions({"--lang", GetParam().browser});
    EXPECT_EQ(options.language, GetParam().game);
}

// In the first four rows a region is dropped after either separator and capitals are lowered:
// "de-AT" gives "de" and "RU" gives "ru".
INSTANTIATE_TEST_SUITE_P(Page, BrowserLanguage,
                         testing::Values(LanguageCase{"de-AT", "de"}, LanguageCase{"ja", "ja"},
                                         LanguageCase{"RU", "ru"}, LanguageCase{"pt_BR", "pt"},
                                         // not a language: the game stays in English
                                         LanguageCase{"", "en"}, LanguageCase{"x", "en"},
                                         LanguageCase{"eng", "en"}, LanguageCase{"1a", "en"}),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             // GoogleTest wants test names that are unique, not empty and made of
                             // letters, digits and underscores: "de-AT" becomes "de_AT", and the
                             // empty text becomes "none".
                             std::string name = info.param.browser;
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name.empty() ? std::string("none") : name;
                         });

TEST(PageOptions, ReadsTheSeedTheTrackingIdTheBenchAndTheScale) {
    PageOptions options = parsePageOptions({"--seed", "42", "--tracking-id", "UA-1", "--bench",
                                            "200", "--frames", "60", "--scale", "2"});
    // The scale is optional, so this comparison also fails when none was read.
    EXPECT_EQ(options.scale, 2);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.trackingId, "UA-1");
    EXPECT_EQ(options.benchSprites, 200);
    EXPECT_EQ(options.benchFrames, 60);
    // Shows that every option was consumed together with its value, since a leftover would be
    // named here.
    EXPECT_TRUE(options.ignored.empty());
}

TEST(PageOptions, WithoutOptionsPlaysTheGameWithANewSeed) {
    PageOptions options = parsePageOptions({});
    EXPECT_EQ(options.language, "en");
    // A missing seed stays empty rather than 0, so the caller can tell it from a seed that was
    // given.
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_EQ(options.benchSprites, 0);
    EXPECT_EQ(options.benchFrames, 300);
    EXPECT_FALSE(options.scale.has_value());
}

// A query string edited by hand must not stop the page: what it cannot read is named and left.
TEST(PageOptions, WhatItCannotReadIsIgnoredAndNamed) {
    // Each argument fails in its own way: a negative seed, a word for a number, zero frames, a
    // scale that is not accepted, an unknown option, and an option at the end with no value.
    PageOptions options = parsePageOptions({"--seed", "-3", "--bench", "many", "--frames", "0",
                                            "--scale", "3", "--colour", "--bench"});
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_FALSE(options.scale.has_value());
    // Neither use of --bench gave a number, so the default stands.
    EXPECT_EQ(options.benchSprites, 0);
    EXPECT_EQ(options.benchFrames, 300);
    // Refusals keep the order of the command line. A refused value is named with its option, an
    // unknown option stands alone, and the last "--bench " ends in a space because the value after
    // it is empty.
    EXPECT_EQ(options.ignored, (std::vector<std::string>{"--seed -3", "--bench many", "--frames 0",
                                                         "--scale 3", "--colour", "--bench "}));
}

}  // namespace
