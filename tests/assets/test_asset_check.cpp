// `tumblekin --check-assets DIR`: what the content team is told about a folder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "asset_check.h"
#include "manifest.h"
#include "temp_folder.h"

namespace tumblekin {
namespace {

using asset_tests::TempFolder;

const char* const kSmallManifest =
    "name\tkind\twidth\theight\thint\n"
    "# splash\n"
    "play_portrait.png\timage\t200\t90\tbutton, splash play\n"
    "BG.mp3\tmusic\t\t\tmusic\n"
    "Excelent.m4a\tsound\t\t\tvoice\n";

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
    folder.write("Excellent.m4a");  // the game asks for "Excelent.m4a"
    std::filesystem::create_directory(folder.path() / "old");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.text,
              "missing: play_portrait.png\n"
              "missing: Excelent.m4a\n"
              "unused: Excellent.m4a\n"
              "unused: old/\n"
              "unused: zebra.png\n" +
                  folder.path().string() + ": 3 files expected, 1 present, 2 missing, 3 unused\n" +
                  (folder.path() / "2x").string() + ": none; every picture shows at 1x\n");
}

TEST(AssetCheck, PassesAFolderThatHoldsExactlyTheManifest) {
    const TempFolder folder;
    folder.write("play_portrait.png");
    folder.write("BG.mp3");
    folder.write("Excelent.m4a");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.text,
              folder.path().string() + ": 3 files expected, 3 present, 0 missing, 0 unused\n" +
                  (folder.path() / "2x").string() + ": none; every picture shows at 1x\n");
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
    folder.write("CREDITS.md");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 0);
    EXPECT_NE(report.text.find(folder.path().string() +
                               ": 3 files expected, 3 present, 0 missing, 0 unused\n"),
              std::string::npos)
        << report.text;
}

TEST(AssetCheck, NamesMustMatchLetterForLetter) {
    const TempFolder folder;
    folder.write("Play_Portrait.png");
    folder.write("BG.mp3");
    folder.write("Excelent.m4a");

    const Report report = check(folder);

    EXPECT_EQ(report.status, 1);
    EXPECT_NE(report.text.find("missing: play_portrait.png\n"), std::string::npos);
    EXPECT_NE(report.text.find("unused: Play_Portrait.png\n"), std::string::npos);
}

// The first bytes of a PNG file of that size: what the checker reads of a picture.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((side >> shift) & 0xff);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// The 2x pictures: one for each image row (play_portrait.png, 200 x 90), twice its size.
TEST(AssetCheck, The2xPicturesAreEveryPictureAtTwiceItsSize) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // in 2x/
        int status;
        const char* says;
    } cases[] = {
        {"all there",
         {{"play_portrait.png", pngHeader(400, 180)}},
         0,
         "2x: 1 pictures expected, 1 present, 0 missing, 0 wrong, 0 unused\n"},
        {"one missing", {}, 1, "missing: 2x/play_portrait.png\n"},
        {"at 1x size",
         {{"play_portrait.png", pngHeader(200, 90)}},
         1,
         "wrong: 2x/play_portrait.png is 200 x 90 pixels, not 400 x 180 (2 times the manifest's "
         "200 x 90)\n"},
        {"not a picture",
         {{"play_portrait.png", "x"}},
         1,
         "wrong: 2x/play_portrait.png not a PNG image\n"},
        {"a stray file",
         {{"play_portrait.png", pngHeader(400, 180)}, {"BG.mp3", "x"}},
         0,
         "unused: 2x/BG.mp3\n"},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        folder.write("play_portrait.png", pngHeader(200, 90));
        folder.write("BG.mp3");
        folder.write("Excelent.m4a");
        std::filesystem::create_directory(folder.path() / "2x");
        for (const auto& [name, bytes] : c.files)
            folder.write("2x/" + name, bytes);

        const Report report = check(folder);

        EXPECT_EQ(report.status, c.status) << c.what << "\n" << report.text;
        EXPECT_NE(report.text.find(c.says), std::string::npos) << c.what << "\n" << report.text;
        EXPECT_EQ(report.text.find("unused: 2x/\n"), std::string::npos) << c.what;
    }
}

TEST(AssetCheck, AFolderThatIsNotThereFailsWithAMessage) {
    const TempFolder folder;
    std::ostringstream out;
    EXPECT_EQ(checkAssets(folder.path() / "nowhere", kSmallManifest, out), 1);
    EXPECT_NE(out.str().find("nowhere does not exist"), std::string::npos) << out.str();
}

// What the program says before it starts the game on a folder, when it will not.
TEST(AssetFolderProblem, NamesTheFolderWhatIsMissingAndHowToMakeThePack) {
    const TempFolder folder;
    folder.write("plain-file");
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
    EXPECT_NE(problem.find(" and " + std::to_string(expected - 3) + " more;"), std::string::npos)
        << problem;
}

TEST(AssetCheck, UsesTheManifestBuiltIntoTheProgram) {
    const Manifest manifest = parseManifest(embeddedManifest());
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
