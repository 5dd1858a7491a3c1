// The game's code names its asset files letter for letter; every name it loads must be in the
// asset manifest, or the content team never hears of it. The scan reads Classes/ as it is now,
// so it also passes while scenes are still being written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_check.h"
#include "source_scan.h"

namespace tumblekin::asset_scan {
namespace {

// Files the game writes rather than loads: the title screen's screen capture.
const std::set<std::string> kWrittenByTheGame{"Image_Save.png"};

// The embedded manifest is parsed on the first call and the same object is handed out after that.
// Parse errors stay inside it, so a caller has to look at errors before trusting the entries.
const Manifest& gameManifest() {
    static const Manifest manifest = parseManifest(embeddedManifest());
    return manifest;
}

// One snippet of C++ and what the scan must find in it; the text in what also becomes the test's
// name.
struct ScanCase {
    const char* what;
    const char* source;
    // An empty list is a real expectation: the snippet must yield no reference.
    std::vector<std::string> expected;  // "kind: text" per reference, in order
};

// The line number is left out, so snippet cases compare only kind and text; the whole-game test
// puts the line in front itself.
std::string describe(const AssetReference& reference) {
    return std::string(referenceKindName(reference.kind)) + ": " + reference.text;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase; without it a failing case is printed as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.what;
}

class SourceScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SourceScanTest, FindsTheAssetNamesOfTheSnippet) {
    std::vector<std::string> found;
    for (const AssetReference& reference : assetReferences(GetParam().source)) {
        found.push_back(describe(reference));
    }
    // Whole vectors are compared, so a missing, extra, repeated or reordered reference fails the
    // case.
    EXPECT_EQ(found, GetParam().expected) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    Snippets, SourceScanTest,
    ::testing::Values(
        ScanCase{"plain name", R"(sprite("Excelent.m4a");)", {"file name: Excelent.m4a"}},
        ScanCase{"names in comments are not loads",
                 "// \"a.png\"\n/* \"b.png\" */ play(\"c.m4a\");",
                 {"file name: c.m4a"}},
        ScanCase{"escaped quote stays inside",
                 R"(log("\"a.png\" is shown"); f("y.mp3");)",
                 {"file name: y.mp3"}},
        ScanCase{
            "quote in a character literal", R"(c = '"'; f("z.plist");)", {"file name: z.plist"}},
        ScanCase{"digit separator", R"(n = 1'000; f("z.plist"); g('a');)", {"file name: z.plist"}},
        ScanCase{"raw string", "f(R\"x(Wow.m4a)x\");", {"file name: Wow.m4a"}},
        ScanCase{"adjacent literals join",
                 R"(f("Playarea_abs_" "up_%d.png");)",
                 {"name pattern: Playarea_abs_up_%d.png"}},
        ScanCase{
            "format field", R"(std::format("Touch_{}.png", n);)", {"name pattern: Touch_{}.png"}},
        ScanCase{"end of a name",
                 R"(stem + "_1.png"; stem + ".png";)",
                 {"end of a name: _1.png", "end of a name: .png"}},
        ScanCase{"other extensions and log lines are ignored",
                 R"(f("photo.jpg"); log("press flag : %d", f);)",
                 {}},
        ScanCase{"font file and label text",
                 R"(Label::create("Choose Activity", "Label_font.ttf", 60);)",
                 {"file name: Label_font.ttf"}},
        ScanCase{"font name before a size",
                 R"(auto l = engine::Label::create("60", "LiquidCrystal-Bold", 40);)",
                 {"font name: LiquidCrystal-Bold"}},
        ScanCase{"font name in a constant",
                 R"(constexpr const char* kResultFont = "BradBunR";)",
                 {"font name: BradBunR"}},
        ScanCase{"a number after text that is no label call", R"(schedule("tick", 1);)", {}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here and wants each name once,
        // so "plain name" becomes plain_name. Two texts that differ only in punctuation would
        // collide.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(SourceScan, GivesTheLineOfEachName) {
    const auto references = assetReferences(
        "a();\n\nplay(\"No.m4a\");\n/*\n*/ f(R\"(x\ny)\");\n"
        "g(\"wrong.m4a\");");
    ASSERT_EQ(references.size(), 2u);
    EXPECT_EQ(references[0].line, 3);
    EXPECT_EQ(references[1].line, 7);
}

TEST(SourceScan, MatchesNamesPatternsEndingsAndFontsAgainstTheManifest) {
    // Sound and font rows leave width and height empty but keep their tabs, so the hint stays in
    // the fifth column.
    const Manifest manifest = parseManifest(
        "name\tkind\twidth\theight\thint\n"
        "Bomb_Animation14.png\timage\t8\t8\teffect\n"
        "Chewing_ Liquid product.m4a\tsound\t\t\teffect, chewing\n"
        "foodview_food_3_7.png\timage\t8\t8\tprop\n"
        "BradBunR.ttf\tfont\t\t\tresult text\n");
    // With a broken manifest the EXPECT_FALSE lines below could pass for the wrong reason.
    ASSERT_TRUE(manifest.errors.empty());
    const auto covers = [&](ReferenceKind kind, const char* text) {
        return manifestCovers(manifest, {text, kind, 1});
    };
    EXPECT_TRUE(covers(ReferenceKind::FileName, "Chewing_ Liquid product.m4a"));
    // One missing space is enough to make it another file.
    EXPECT_FALSE(covers(ReferenceKind::FileName, "Chewing_Liquid product.m4a"));
    // The field stands for the 14 of Bomb_Animation14.png; with an underscore before it, as tried
    // further down, no row fits.
    EXPECT_TRUE(covers(ReferenceKind::Pattern, "Bomb_Animation%d.png"));
    EXPECT_TRUE(covers(ReferenceKind::Pattern, "foodview_food_%d_%d.png"));
    EXPECT_TRUE(covers(ReferenceKind::Pattern, "foodview_food_{}_{}.png"));
    EXPECT_FALSE(covers(ReferenceKind::Pattern, "Bomb_Animation_%d.png"));
    EXPECT_FALSE(covers(ReferenceKind::Pattern, "Bomb.Animation%d.png"));  // '.' is no wildcard
    // A fragment is held against the ends of names: foodview_food_3_7.png ends in _7.png, and no
    // row ends in _8.png.
    EXPECT_TRUE(covers(ReferenceKind::Fragment, "_7.png"));
    EXPECT_FALSE(covers(ReferenceKind::Fragment, "_8.png"));
    EXPECT_TRUE(covers(ReferenceKind::FontName, "BradBunR"));
    EXPECT_TRUE(covers(ReferenceKind::FontName, "BradBunR.ttf"));
    // The start of a sound's name does not count as a font.
    EXPECT_FALSE(covers(ReferenceKind::FontName, "Chewing_"));
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// The comparison is exact, dot and case included, so "a.CPP" is not scanned.
bool isSourceFile(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".cpp" || extension == ".h" || extension == ".hpp" || extension == ".inl";
}

TEST(GameCode, LoadsOnlyFilesTheManifestLists) {
    const std::filesystem::path classes = TUMBLEKIN_CLASSES_DIR;
    ASSERT_TRUE(gameManifest().errors.empty());
    std::error_code error;
    // The error_code overload returns false for a missing folder instead of throwing, so the test
    // is skipped before the iterator below, which would throw.
    if (!std::filesystem::is_directory(classes, error)) {
        GTEST_SKIP() << "no game code at " << classes;
    }
    std::vector<std::string> unknown;
    for (const auto& file : std::filesystem::recursive_directory_iterator(classes)) {
        if (!file.is_regular_file() || !isSourceFile(file.path())) {
            continue;
        }
        for (const AssetReference& reference : assetReferences(readFile(file.path()))) {
            // Names the game writes are let through by exact text, before the manifest is asked.
            if (kWrittenByTheGame.count(reference.text) == 0 &&
                !manifestCovers(gameManifest(), reference)) {
                // An entry reads like "scenes/a.cpp:12: file name: x.png", with the path relative
                // to Classes. All are gathered first, so one run shows every missing name; their
                // order follows the directory walk, which is unspecified.
                unknown.push_back(std::filesystem::relative(file.path(), classes).string() + ":" +
                                  std::to_string(reference.line) + ": " + describe(reference));
            }
        }
    }
    std::string list;
    for (const std::string& line : unknown) {
        list += "  " + line + "\n";
    }
    EXPECT_TRUE(unknown.empty()) << "names the game loads but assets/manifest.tsv lacks:\n" << list;
}

}  // namespace
}  // namespace tumblekin::asset_scan
