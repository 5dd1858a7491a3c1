// `tumblekin --check-assets DIR`: what the content team is told about a folder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "asset_check.h"
#include "manifest.h"
#include "temp_folder.h"

namespace tumblekin {
namespace {

using asset_tests::TempFolder;

// Runs checkAssets and assetFolderProblem on throwaway folders and compares what they return and
// print with exact text. Most tests fill a TempFolder, pass it to check() with this three-row
// manifest and read the status and text back from a Report. The header and the '#' line are not
// counted as files, which is why the tallies below say 3 expected. Two tests leave the manifest
// argument out and so measure against the one built into the program. Each test makes its own
// folders, so the tests can run in any order.
const char* const kSmallManifest =
    "name\tkind\twidth\theight\thint\n"
    "# splash\n"
    "play_portrait.png\timage\t200\t90\tbutton, splash play\n"
    "BG.mp3\tmusic\t\t\tmusic\n"
    "Excelent.m4a\tsound\t\t\tvoice\n";

// The outcome of one run: status is 0 when no file of the manifest is missing and 1 otherwise, and
// text is everything that was printed.
struct Report {
    int status = 0;
    std::string text;
};

Report check(const TempFolder& folder, std::string_view manifest = kSmallManifest) {
    std::ostringstream out;
    Report report;
    report.status = checkAssets(folder.path(), manifest, out);
    report.text = out.str();
    return report;
}

TEST(AssetCheck, ListsMissingFilesInManifestOrderAndStrayFilesByName) {
    const TempFolder folder;
    folder.write("BG.mp3");
    folder.write("zebra.png");
    // One misspelt name gives two lines in the report, the expected spelling as missing and the
    // spelling on disk as unused.
    folder.write("Excellent.m4a");  // the game asks for "Excelent.m4a"
    // A folder counts as one unused item and is printed with a slash after its name.
    std::filesystem::create_directory(folder.path() / "old");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 1);
    // The whole text is compared, so order matters: play_portrait.png comes before Excelent.m4a as
    // in the manifest, while the strays are sorted with the capital E ahead of "old" and "zebra".
    // Only BG.mp3 matches, hence 1 present, 2 missing and 3 unused.
    EXPECT_EQ(report.text,
              "missing: play_portrait.png\n"
              "missing: Excelent.m4a\n"
              "unused: Excellent.m4a\n"
              "unused: old/\n"
              "unused: zebra.png\n" +
                  folder.path().string() + ": 3 files expected, 1 present, 2 missing, 3 unused\n");
}

TEST(AssetCheck, PassesAFolderThatHoldsExactlyTheManifest) {
    const TempFolder folder;
    folder.write("play_portrait.png");
    folder.write("BG.mp3");
    folder.write("Excelent.m4a");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.text,
              folder.path().string() + ": 3 files expected, 3 present, 0 missing, 0 unused\n");
}

TEST(AssetCheck, StrayFilesAloneDoNotFailTheCheck) {
    const TempFolder folder;
    folder.write("play_portrait.png");
    folder.write("BG.mp3");
    folder.write("Excelent.m4a");
    folder.write("notes.txt");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 0);
    EXPECT_NE(report.text.find("unused: notes.txt\n"), std::string::npos) << report.text;
}

TEST(AssetCheck, TheCreditsFileBelongsToThePack) {
    const TempFolder folder;
    folder.write("play_portrait.png");
    folder.write("BG.mp3");
    folder.write("Excelent.m4a");
    // No manifest row names this file, yet it adds neither to the 3 present nor to the unused.
    folder.write("CREDITS.md");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.text,
              folder.path().string() + ": 3 files expected, 3 present, 0 missing, 0 unused\n");
}

TEST(AssetCheck, NamesMustMatchLetterForLetter) {
    const TempFolder folder;
    // On a disk that ignores case, opening play_portrait.png would find this file, so the check
    // has to compare the spelling that the folder lists.
    folder.write("Play_Portrait.png");
    folder.write("BG.mp3");
    folder.write("Excelent.m4a");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 1);
    EXPECT_NE(report.text.find("missing: play_portrait.png\n"), std::string::npos);
    EXPECT_NE(report.text.find("unused: Play_Portrait.png\n"), std::string::npos);
}

TEST(AssetCheck, AFolderThatIsNotThereFailsWithAMessage) {
    const TempFolder folder;
    std::ostringstream out;
    // Called directly because check() takes a TempFolder, whose own path exists.
    EXPECT_EQ(checkAssets(folder.path() / "nowhere", kSmallManifest, out), 1);
    EXPECT_NE(out.str().find("nowhere does not exist"), std::string::npos) << out.str();
}

// What the program says before it starts the game on a folder, when it will not.
TEST(AssetFolderProblem, NamesTheFolderWhatIsMissingAndHowToMakeThePack) {
    // Serves two cases: a path inside it that was never made, and a plain file where a folder
    // should be.
    const TempFolder folder;
    folder.write("plain-file");
    // Holds one of the three files, which gives the "lacks 2 of the 3" of the last case.
    const TempFolder partial;
    partial.write("BG.mp3");
    struct Case {
        std::filesystem::path dir;
        std::string says;
    };
    const Case cases[] = {
        {folder.path() / "nowhere", (folder.path() / "nowhere").string() + " does not exist."},
        {folder.path() / "plain-file", "plain-file is not a folder."},
        {partial.path(), partial.path().string() +
                             " lacks 2 of the 3 files the game loads (play_portrait.png, "
                             "Excelent.m4a; tumblekin --check-assets " +
                             partial.path().string() + " lists them all)."},
    };
    for (const Case& c : cases) {
        const std::string problem = assetFolderProblem(c.dir, kSmallManifest);
        // The space after the path makes sure that the path ends there and the reason follows it.
        EXPECT_NE(problem.find("the asset folder " + c.dir.string() + " "), std::string::npos)
            << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_NE(problem.find("`make build`"), std::string::npos) << problem;
        EXPECT_NE(problem.find("--assets DIR"), std::string::npos) << problem;
    }
}

TEST(AssetFolderProblem, NoneForAFullFolderAndAFewNamesForAnEmptyOne) {
    const TempFolder full;
    full.write("play_portrait.png");
    full.write("BG.mp3");
    full.write("Excelent.m4a");
    full.write("notes.txt");
    EXPECT_EQ(assetFolderProblem(full.path(), kSmallManifest), "");

    const TempFolder empty;
    const std::string problem = assetFolderProblem(empty.path());
    const std::size_t expected = parseManifest(embeddedManifest()).entries.size();
    EXPECT_NE(problem.find("lacks " + std::to_string(expected) + " of the " +
                           std::to_string(expected) + " files"),
              std::string::npos)
        << problem;
    // Three names are spelled out and the rest are counted: with 10 rows the message would end its
    // list in "and 7 more;". The subtraction is unsigned, so it needs a manifest of at least three
    // rows.
    EXPECT_NE(problem.find(" and " + std::to_string(expected - 3) + " more;"), std::string::npos)
        << problem;
}

TEST(AssetCheck, UsesTheManifestBuiltIntoTheProgram) {
    const Manifest manifest = parseManifest(embeddedManifest());
    // The row count is used in the expected text below, so a manifest with errors stops the test
    // here.
    ASSERT_TRUE(manifest.errors.empty());
    const TempFolder folder;
    folder.write("Excelent.m4a");
    std::ostringstream out;

    EXPECT_EQ(checkAssets(folder.path(), out), 1);

    const std::string text = out.str();
    EXPECT_EQ(text.find("missing: Excelent.m4a"), std::string::npos);
    EXPECT_NE(text.find("missing: Playarea_abs_up_18.png\n"), std::string::npos);
    EXPECT_NE(text.find(std::to_string(manifest.entries.size()) + " files expected, 1 present"),
              std::string::npos)
        << text.substr(text.size() - 200);
}

}  // namespace
}  // namespace tumblekin
