// Reading the asset manifest, and what the game's own manifest must hold.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "asset_check.h"
#include "manifest.h"

namespace tumblekin {
namespace {

const std::string kHeader = "name\tkind\twidth\theight\thint\n";

struct BadLineCase {
    // Used as the printed value and, with its punctuation replaced, as the test's name, so it must
    // differ from case to case.
    const char* what;
    std::string line;
    const char* message;  // part of the error, after "line 2: "
};

// GoogleTest finds this overload through the argument's namespace and prints the short description
// instead of the struct's raw bytes.
void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.what;
}

class ManifestBadLineTest : public ::testing::TestWithParam<BadLineCase> {};

// The bad line sits between the header and a good line, so the test sees three things at once: one
// error, no entry for the bad line, and reading that goes on after it.
TEST_P(ManifestBadLineTest, IsReportedWithItsLineAndLeftOut) {
    const Manifest manifest =
        parseManifest(kHeader + GetParam().line + "\nWow.m4a\tsound\t\t\tvoice\n");
    // An ASSERT, because the next lines read errors[0], which does not exist if nothing was
    // reported. The exact 1 also shows that one bad line does not set off further messages.
    ASSERT_EQ(manifest.errors.size(), 1u) << GetParam().what;
    EXPECT_NE(manifest.errors[0].find("line 2: "), std::string::npos) << manifest.errors[0];
    EXPECT_NE(manifest.errors[0].find(GetParam().message), std::string::npos) << manifest.errors[0];
    ASSERT_EQ(manifest.entries.size(), 1u) << "the good line after the bad one is kept";
    EXPECT_EQ(manifest.entries[0].name, "Wow.m4a");
    EXPECT_EQ(manifest.entries[0].line, 3);
}

// Apart from the first case, the lines keep all four tabs even where columns are empty. Without
// them the count of columns would fail first and the case would not reach the rule it is named
// after.
INSTANTIATE_TEST_SUITE_P(
    Lines, ManifestBadLineTest,
    ::testing::Values(
        BadLineCase{"spaces for tabs", "a.png image 10 10 button", "expected 5 tab-separated"},
        BadLineCase{"unknown kind", "a.png\tpicture\t10\t10\tbutton", "unknown kind 'picture'"},
        BadLineCase{"image without size", "a.png\timage\t\t\tbutton", "needs a width and a height"},
        BadLineCase{"zero size", "a.png\timage\t0\t10\tbutton", "needs a width and a height"},
        BadLineCase{"size not a number", "a.png\timage\t10px\t10\tbutton",
                    "needs a width and a height"},
        BadLineCase{"size for a sound", "a.m4a\tsound\t10\t\tvoice", "for images only"},
        BadLineCase{"no hint", "a.m4a\tsound\t\t\t", "has no hint"},
        BadLineCase{"a path, not a name", "sub/a.png\timage\t10\t10\tbutton",
                    "not a plain file name"}),
    [](const ::testing::TestParamInfo<BadLineCase>& info) {
        // Test names may not hold spaces or punctuation, so "zero size" becomes "zero_size" and "a
        // path, not a name" becomes "a_path__not_a_name".
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can have.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// The same line stands at 2 and 3. The error belongs to the second one and points back to the
// first, and there is one error for the pair, not one for each.
TEST(Manifest, ListsTheDuplicateAgainstItsFirstLine) {
    const Manifest manifest =
        parseManifest(kHeader + "Wow.m4a\tsound\t\t\tvoice\nWow.m4a\tsound\t\t\tvoice\n");
    ASSERT_EQ(manifest.errors.size(), 1u);
    EXPECT_NE(manifest.errors[0].find("line 3: Wow.m4a is listed twice (first on line 2)"),
              std::string::npos)
        << manifest.errors[0];
}

// Comment and blank lines may come before the header as well as after it. If the carriage return
// were kept, it would stick to the last column and the hint's detail would end in it.
TEST(Manifest, SkipsCommentsAndBlankLinesAndReadsWindowsLineEnds) {
    const Manifest manifest = parseManifest(
        "# pictures\r\n\r\nname\tkind\twidth\theight\thint\r\n# splash\r\n"
        "play_portrait.png\timage\t200\t90\tbutton, splash play\r\n");
    ASSERT_TRUE(manifest.errors.empty()) << manifest.errors[0];
    ASSERT_EQ(manifest.entries.size(), 1u);
    const ManifestEntry& entry = manifest.entries[0];
    EXPECT_EQ(entry.name, "play_portrait.png");
    EXPECT_EQ(entry.kind, AssetKind::Image);
    EXPECT_EQ(entry.width, 200);
    EXPECT_EQ(entry.height, 90);
    EXPECT_EQ(hintStyle(entry), "button");
    // The hint "button, splash play" splits at the comma: the style before it, the detail after it
    // without the leading space.
    EXPECT_EQ(hintDetail(entry), "splash play");
    // Comment 1, blank 2, header 3, comment 4, picture 5: skipped lines count too, so the number
    // matches what an editor shows.
    EXPECT_EQ(entry.line, 5);
}

// The first text has an entry where the header belongs; the second ends without reaching any
// header. Both must be errors rather than an empty manifest that looks fine.
TEST(Manifest, NeedsItsHeaderFirst) {
    EXPECT_FALSE(parseManifest("a.png\timage\t1\t1\tbutton\n").errors.empty());
    EXPECT_FALSE(parseManifest("# only a comment\n").errors.empty());
}

class GameManifest : public ::testing::Test {
  protected:
    // Parsed at the first call and then shared by the tests of this fixture; it is const, so no
    // test can change what the next one sees.
    static const Manifest& manifest() {
        static const Manifest parsed = parseManifest(embeddedManifest());
        return parsed;
    }

    // regex_match must cover the whole name, so a pattern does not count a file that merely
    // contains it.
    static int countMatching(const std::string& pattern) {
        const std::regex names(pattern);
        int count = 0;
        for (const ManifestEntry& entry : manifest().entries) {
            count += std::regex_match(entry.name, names) ? 1 : 0;
        }
        return count;
    }
};

// Both sides are compared byte for byte, so the file is opened in binary mode; text mode could
// change the line ends on some platforms.
TEST_F(GameManifest, IsBuiltIntoTheProgramLetterForLetter) {
    std::ifstream file(TUMBLEKIN_MANIFEST_FILE, std::ios::binary);
    ASSERT_TRUE(file) << TUMBLEKIN_MANIFEST_FILE;
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(embeddedManifest(), text.str());
}

TEST_F(GameManifest, ReadsWithoutErrors) {
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(manifest().errors.empty()) << manifest().errors.front();
}

// The numbered families, expanded over the ranges the scenes load.
TEST_F(GameManifest, ExpandsEveryNumberedFamily) {
    const struct {
        const char* pattern;
        int count;
    } families[] = {
        {R"(Playarea_abs_(up|down)_\d+\.png)", 36},
        {R"(Playarea_cardio_\d+\.png)", 9},
        {R"(Playarea_upper_leg_(up|down)_\d+\.png)", 18},
        {R"(Playarea_(chest|lower_arm|upper_arm|lower_leg)_(up|down)_\d+\.png)", 64},
        {R"(Playarea_neck_(up|down)_\d+\.png)", 12},
        {R"(workout_counter_[0-5]\.png)", 6},
        {R"(yoga_step_[0-6]_[1-3]\.png)", 21},
        {R"(yoga_step_[1-6]_btn\.png)", 6},
        {R"(Bomb_Animation\d+\.png)", 14},
        {R"(Touch_[1-4]\.png)", 4},
        {R"(Count_[1-3]\.png)", 3},
        {R"(foodview_food_thumb_\d+\.png)", 12},
        {R"(foodview_food_\d+_\d+\.png)", 12 * 6 + 2},  // chicken and soft ice cream: 7 bites
        {R"(food\d+_partical\.png)", 12},
        {R"(juiceview_(milk_animation|juice_thumb|fruit)_\d+\.png)", 14 + 12 + 12},
        {R"(juice_pour_animation_\d+\.png)", 14},
        {R"(medical_capsule_\d_thumb\.png)", 6},
        {R"(dressup_(gogles|hair|pent)_(thumb_)?\d+\.png)", 3 * 2 * 15},
        {R"(dressup_shirt_(thumb_)?\d+\.png)", 2 * 17},
        {R"(dressup_eye_anim_[1-5]\.png)", 5},
    };
    // A pattern with \d+ fixes only how many names there are; one with a range such as [1-3] also
    // fixes which numbers they may have. Products spell out the family: 3 * 2 * 15 is three kinds,
    // each as picture and thumbnail, 15 of each.
    for (const auto& family : families) {
        EXPECT_EQ(countMatching(family.pattern), family.count) << family.pattern;
    }
}

TEST_F(GameManifest, ListsTheTextureOfEveryParticleDefinition) {
    for (const ManifestEntry& entry : manifest().entries) {
        if (entry.kind != AssetKind::Particle) {
            continue;
        }
        // Only the part after the last dot is replaced, so the texture must have the definition's
        // exact name with .png.
        const std::string texture = entry.name.substr(0, entry.name.rfind('.')) + ".png";
        const ManifestEntry* image = manifest().find(texture);
        ASSERT_NE(image, nullptr) << entry.name << " needs " << texture;
        EXPECT_EQ(image->kind, AssetKind::Image);
    }
}

TEST_F(GameManifest, ShipsTheFontsUnderTheNamesTheLabelsAskFor) {
    for (const char* font : {"Label_font.ttf", "LiquidCrystal-Bold.ttf", "BradBunR.ttf"}) {
        const ManifestEntry* entry = manifest().find(font);
        ASSERT_NE(entry, nullptr) << font;
        EXPECT_EQ(entry->kind, AssetKind::Font);
    }
}

TEST_F(GameManifest, GivesKindsByExtension) {
    for (const ManifestEntry& entry : manifest().entries) {
        const std::string extension = entry.name.substr(entry.name.rfind('.'));
        AssetKind expected = AssetKind::Image;
        if (extension == ".m4a" || extension == ".mp3") {
            // BG.mp3 is the one file expected as music; any other .mp3 or .m4a has to be a sound.
            expected = entry.name == "BG.mp3" ? AssetKind::Music : AssetKind::Sound;
        } else if (extension == ".plist") {
            expected = AssetKind::Particle;
        } else if (extension == ".ttf") {
            expected = AssetKind::Font;
        } else {
            // An extension not named above keeps the expected kind Image, so this check stops an
            // unknown one from passing as a picture.
            EXPECT_EQ(extension, ".png") << entry.name;
        }
        EXPECT_EQ(entry.kind, expected) << entry.name;
    }
}

}  // namespace
}  // namespace tumblekin
