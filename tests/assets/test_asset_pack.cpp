// The asset pack that the build draws: one file for every row of the manifest, in the format the
// engine reads, the same bytes on every run, with its credits beside it (its sounds:
// test_sound_pack.cpp).
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "asset_check.h"
#include "manifest.h"
#include "particle_presets.h"
#include "picture_maker.h"
#include "pictures/registry.h"
#include "run_program.h"
#include "sound_pack.h"
#include "temp_folder.h"

namespace tumblekin {
namespace {

namespace fs = std::filesystem;
using asset_tests::runProgram;
using asset_tests::TempFolder;

// Checks the asset pack that the build wrote, the generator program that writes such packs, and
// the drawing registry behind the pictures, with the game's manifest as the measure for most of
// them. The manifest is parsed once, on first use, and references and pointers to its entries stay
// valid for the rest of the run. DrawnPack tests only read the finished files in kPack, so the
// build must have made the pack first. Generator tests run the program on small manifests and
// write into temporary folders. PictureRegistry tests call the painter and the name matching
// directly, without a pack on disk.
const Manifest& gameManifest() {
    static const Manifest manifest = parseManifest(embeddedManifest());
    return manifest;
}

// Comes from the build as a compile-time definition, so the tests look at the pack of their own
// build wherever they are started from.
const fs::path kPack = TUMBLEKIN_ASSET_DIR;

// Reads in binary so that the bytes arrive unchanged. A file that cannot be opened gives no bytes
// instead of an error, so callers have to check the size or content themselves.
std::string readFile(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// Puts four bytes together with the highest first: 00 00 00 C8 gives 200. The caller makes sure
// that at + 4 does not pass the end of bytes.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the cast, a byte such as C8 could be negative as a plain char, and its sign bits
        // would overwrite the bytes already shifted in.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Every key the engine's particle parser reads.
const char* const kParticleKeys[] = {"maxParticles",
                                     "angle",
                                     "angleVariance",
                                     "duration",
                                     "blendFuncSource",
                                     "blendFuncDestination",
                                     "startColorRed",
                                     "startColorGreen",
                                     "startColorBlue",
                                     "startColorAlpha",
                                     "startColorVarianceRed",
                                     "startColorVarianceGreen",
                                     "startColorVarianceBlue",
                                     "startColorVarianceAlpha",
                                     "finishColorRed",
                                     "finishColorGreen",
                                     "finishColorBlue",
                                     "finishColorAlpha",
                                     "finishColorVarianceRed",
                                     "finishColorVarianceGreen",
                                     "finishColorVarianceBlue",
                                     "finishColorVarianceAlpha",
                                     "startParticleSize",
                                     "startParticleSizeVariance",
                                     "finishParticleSize",
                                     "finishParticleSizeVariance",
                                     "sourcePositionx",
                                     "sourcePositiony",
                                     "sourcePositionVariancex",
                                     "sourcePositionVariancey",
                                     "rotationStart",
                                     "rotationStartVariance",
                                     "rotationEnd",
                                     "rotationEndVariance",
                                     "emitterType",
                                     "gravityx",
                                     "gravityy",
                                     "speed",
                                     "speedVariance",
                                     "radialAcceleration",
                                     "radialAccelVariance",
                                     "tangentialAcceleration",
                                     "tangentialAccelVariance",
                                     "maxRadius",
                                     "maxRadiusVariance",
                                     "minRadius",
                                     "rotatePerSecond",
                                     "rotatePerSecondVariance",
                                     "particleLifespan",
                                     "particleLifespanVariance",
                                     "emissionRate",
                                     "textureFileName"};

// The keys and value element names of a property list's top-level dict.
std::map<std::string, std::string> plistEntries(const std::string& text, std::string& problem) {
    // Each value is stored as its element name, a colon and its text, so
    // <key>speed</key><real>5</real> becomes entries["speed"] = "real:5", and callers can test
    // type and content together. A key that appears twice keeps its last value. The function sets
    // problem only on failure, so callers pass it in empty.
    std::map<std::string, std::string> entries;
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        problem = std::string("not XML: ") + document.ErrorStr();
        return entries;
    }
    const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) {
        problem = "no <plist><dict>";
        return entries;
    }
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        // The value is whatever element comes next, since a property list pairs keys and values by
        // position alone.
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        // GetText gives null for an element without text, such as <true/>, which is therefore
        // stored as "true:".
        entries[key->GetText() ? key->GetText() : ""] =
            value ? std::string(value->Name()) + ":" + (value->GetText() ? value->GetText() : "")
                  : "";
    }
    return entries;
}

class DrawnPack : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test's body, so a pack that was never built
    // is reported as that and not as a pile of unreadable files. The streamed message is evaluated
    // only on failure, so front() is never called on an empty list.
    void SetUp() override {
        ASSERT_TRUE(gameManifest().errors.empty()) << gameManifest().errors.front();
        ASSERT_TRUE(fs::is_directory(kPack)) << "the build writes the pack into " << kPack;
    }
};

TEST_F(DrawnPack, HoldsEveryFileOfTheManifest) {
    std::ostringstream out;
    // Stray files do not change the status, so this proves that the pack is complete, not that it
    // holds nothing else.
    EXPECT_EQ(checkAssets(kPack, out), 0) << out.str();
}

TEST_F(DrawnPack, PicturesArePngsOfTheManifestSize) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind != AssetKind::Image) {
            continue;
        }
        // 24 bytes reach just past the size of a PNG: 8 of signature, 4 of chunk length, the type
        // "IHDR" at 12, the width at 16 and the height at 20. The size check comes first because
        // substr(12, 4) throws on a shorter string, as a missing file would give.
        const std::string bytes = readFile(kPack / entry.name).substr(0, 24);
        ASSERT_EQ(bytes.size(), 24u) << entry.name;
        ASSERT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << entry.name;
        ASSERT_EQ(bytes.substr(12, 4), "IHDR") << entry.name;
        EXPECT_EQ(bigEndian32(bytes, 16), static_cast<std::uint32_t>(entry.width)) << entry.name;
        EXPECT_EQ(bigEndian32(bytes, 20), static_cast<std::uint32_t>(entry.height)) << entry.name;
    }
}

TEST_F(DrawnPack, ParticleDefinitionsCarryEveryKeyTheEngineReads) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind != AssetKind::Particle) {
            continue;
        }
        std::string problem;
        const auto entries = plistEntries(readFile(kPack / entry.name), problem);
        ASSERT_EQ(problem, "") << entry.name;
        for (const char* key : kParticleKeys) {
            // A map holds a key once at most, so a count other than 1 means that the key is
            // absent.
            EXPECT_EQ(entries.count(key), 1u) << entry.name << " lacks " << key;
        }
        // Falls back to an empty text because at() would throw for a missing key; the prefix check
        // below then fails with the entry's name.
        const std::string texture =
            entries.count("textureFileName") ? entries.at("textureFileName") : std::string();
        ASSERT_EQ(texture.rfind("string:", 0), 0u) << entry.name;
        // Skips the 7 characters of "string:". The texture has to be a manifest row itself,
        // otherwise the effect would name a picture that the pack does not promise.
        const ManifestEntry* image = gameManifest().find(texture.substr(7));
        ASSERT_NE(image, nullptr) << entry.name << " names " << texture;
        EXPECT_EQ(image->kind, AssetKind::Image);
        // These three have to be written as <integer>; the same number in a <real> element fails.
        for (const char* key : {"maxParticles", "emitterType", "blendFuncSource"}) {
            EXPECT_EQ(entries.at(key).rfind("integer:", 0), 0u) << entry.name << " " << key;
        }
    }
}

TEST_F(DrawnPack, FontsAreTrueTypeFiles) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind == AssetKind::Font) {
            // The length is given because the text starts with a zero byte, at which a plain C
            // string would end. These four bytes open a TrueType font, while an OpenType font with
            // CFF outlines starts with "OTTO" and would fail.
            EXPECT_EQ(readFile(kPack / entry.name).substr(0, 4), std::string("\0\1\0\0", 4))
                << entry.name;
        }
    }
}

// Needs no pack on disk, so it does not use the fixture. Sounds and music are looked up by file
// name, particle effects by their hint.
TEST(SoundStyles, EveryHintOfTheManifestIsKnown) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind == AssetKind::Sound || entry.kind == AssetKind::Music) {
            EXPECT_TRUE(sound::familyOf(entry.name)) << entry.name;
        } else if (entry.kind == AssetKind::Particle) {
            EXPECT_NE(placeholder::findParticlePreset(entry.hint), nullptr) << entry.name;
        }
    }
}

TEST_F(DrawnPack, CreditsEverySourceWithItsLicence) {
    // The search is for exact text, so rewording a credit or a licence title in the generator
    // means changing this list too.
    const std::string credits = readFile(kPack / std::string(kPackCreditsFile));
    for (const char* needed :
         {"Fluent Emoji", "MIT License", "Permission is hereby granted", "Fredoka",
          "SIL OPEN FONT LICENSE Version 1.1", "DSEG7", "Emoji used: ", "basketball",
          "CMU US SLT HTS", "festvox-us-slt-hts", "FluidR3 GM", "Frank Wen"}) {
        EXPECT_NE(credits.find(needed), std::string::npos) << needed;
    }
}

// A manifest with the first entry of every drawing of the registry and of every other kind and
// style of the game's manifest, so that a run of the generator covers every painter, tone and
// particle row in little time.
std::string oneOfEachDrawing() {
    std::string text = std::string(kManifestHeader) + "\n";
    std::set<std::string> seen;
    for (const ManifestEntry& entry : gameManifest().entries) {
        // Decides what counts as the same drawing. Particle effects are told apart by their whole
        // hint and other kinds by kind and style; pictures get their own key below.
        std::string key =
            std::string(kindName(entry.kind)) + "/" +
            std::string(entry.kind == AssetKind::Particle ? entry.hint : hintStyle(entry));
        if (entry.kind == AssetKind::Image) {
            // Pictures share the pattern of the rule that paints them: if Playarea_abs_up_1.png
            // and Playarea_abs_up_2.png both fall under one '#' pattern, only the first is kept. A
            // picture without a rule is keyed by its own name and so stays in, where the generator
            // has to deal with it.
            const auto match = pack::findPicture(entry.name, pack::pictureFamilies());
            key = match ? std::string(match->rule->pattern) : entry.name;
        }
        if (!seen.insert(key).second) {
            continue;
        }
        const bool image = entry.kind == AssetKind::Image;
        // The size columns stay empty for anything but a picture, but their tabs are still written
        // so that the hint remains the fifth column.
        text += entry.name + "\t" + std::string(kindName(entry.kind)) + "\t" +
                (image ? std::to_string(entry.width) : "") + "\t" +
                (image ? std::to_string(entry.height) : "") + "\t" + entry.hint + "\n";
    }
    return text;
}

// Runs the real program as a separate process and gives back its exit code and output. The tests
// below expect 0 when every file was written, 1 when a row could not be made and the others were,
// and 2 when the manifest itself was refused.
asset_tests::ProgramResult makeAssets(const fs::path& manifest, const fs::path& out,
                                      const std::string& threads = "3") {
    return runProgram(TUMBLEKIN_MAKE_ASSETS,
                      {"--manifest", manifest.string(), "--out", out.string(), "--art",
                       TUMBLEKIN_ART_DIR, "--clock-font", TUMBLEKIN_CLOCK_FONT, "--soundfont",
                       TUMBLEKIN_SOUNDFONT, "--threads", threads});
}

TEST(Generator, WritesExactlyTheManifestWithTheSameBytesOnEveryRun) {
    const TempFolder work;
    const fs::path manifest = work.write("manifest.tsv", oneOfEachDrawing());
    // However many threads draw them, the pictures come out the same.
    const auto first = makeAssets(manifest, work.path() / "first", "3");
    // One thread against three: a drawing that depended on the order of work or on state left by
    // another picture could come out different here.
    const auto second = makeAssets(manifest, work.path() / "second", "1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;

    std::ostringstream check;
    EXPECT_EQ(checkAssets(work.path() / "first", readFile(manifest), check), 0) << check.str();
    // Looked for separately because unused files leave the status at 0; together the two checks
    // prove that the folder holds exactly the manifest.
    EXPECT_EQ(check.str().find("unused:"), std::string::npos) << check.str();

    const Manifest small = parseManifest(readFile(manifest));
    ASSERT_TRUE(small.errors.empty());
    for (const ManifestEntry& entry : small.entries) {
        const std::string bytes = readFile(work.path() / "first" / entry.name);
        // Two files that cannot be read would compare as equal, so the first must have content
        // before the comparison means anything.
        EXPECT_FALSE(bytes.empty()) << entry.name;
        EXPECT_EQ(bytes, readFile(work.path() / "second" / entry.name)) << entry.name;
        if (entry.kind == AssetKind::Image) {  // the build's pack came from the same painter
            EXPECT_EQ(bytes, readFile(kPack / entry.name)) << entry.name;
        }
    }
    // One progress line, not one a file, the tally and the sounds' levels.
    EXPECT_EQ(std::count(first.output.begin(), first.output.end(), '\n'), 3) << first.output;
}

TEST(Generator, RefusesABadManifestAndNamesTheLine) {
    const TempFolder work;
    const fs::path manifest =
        work.write("manifest.tsv", std::string(kManifestHeader) + "\nWow.m4a\tsund\t\t\tvoice\n");
    const auto result = makeAssets(manifest, work.path() / "out");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("line 2: unknown kind 'sund'"), std::string::npos)
        << result.output;
    // The row's name is fine and only its kind is wrong, so this shows that nothing was written
    // under that name after the refusal.
    EXPECT_FALSE(fs::exists(work.path() / "out" / "Wow.m4a"));
}

TEST(Generator, ReportsAFontItDoesNotKnowAndWritesTheRest) {
    const TempFolder work;
    // The bad row comes first on purpose of the check: the picture and the sound after it must
    // still be written, although the exit code is 1.
    const fs::path manifest =
        work.write("manifest.tsv", std::string(kManifestHeader) +
                                       "\nComic.ttf\tfont\t\t\tlabels\n"
                                       "menu_home.png\timage\t90\t90\tbutton, home\n"
                                       "Wow.m4a\tsound\t\t\tvoice\n");
    const auto result = makeAssets(manifest, work.path() / "out");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("line 2: Comic.ttf: no font is known for this name"),
              std::string::npos)
        << result.output;
    // The name ends in .m4a but the content starts with an MPEG audio frame header. A tag in front
    // of the first frame would fail here.
    EXPECT_EQ(readFile(work.path() / "out" / "Wow.m4a").substr(0, 2), "\xff\xfb");  // MP3 data
    // Starts at 1 to step over the signature's first byte, which is not a letter.
    EXPECT_EQ(readFile(work.path() / "out" / "menu_home.png").substr(1, 3), "PNG");
}

// How much of a painted picture is covered (0..1), by alpha.
double coverage(cairo_surface_t* image) {
    // Cairo may still hold back drawing, and the pixels may be read directly only after a flush.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and can be larger than four times the width, so each row is found
        // through it and not by counting pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // The shift leaves alpha alone: a pixel of 0x80000000 gives 128 / 255, about 0.5.
            sum += (row[x] >> 24) / 255.0;
        }
    }
    return sum / (static_cast<double>(width) * height);
}

// A sharper pack is the same drawing at another scale: every drawing, painted at scale 2, is
// twice the size and covers the same share of its canvas (a drawing that counted pixels as
// points would not).
TEST(PictureRegistry, EveryDrawingFollowsTheScale) {
    pack::Studio studio(pack::ArtFolder{TUMBLEKIN_ART_DIR});
    std::set<const pack::PictureRule*> seen;
    for (const ManifestEntry& entry : gameManifest().entries) {
        const auto match = entry.kind == AssetKind::Image
                               ? pack::findPicture(entry.name, pack::pictureFamilies())
                               : std::nullopt;
        // Only the first picture of each rule is painted, which keeps the test short. Rules are
        // told apart by address, so pictureFamilies() must hand out the same objects on every
        // call.
        if (!match || !seen.insert(match->rule).second) {
            continue;
        }
        const auto one = pack::paintPicture(studio, entry, 1, pack::pictureFamilies());
        const auto two = pack::paintPicture(studio, entry, 2, pack::pictureFamilies());
        ASSERT_TRUE(one.image && two.image) << entry.name << ": " << one.problem << two.problem;
        EXPECT_EQ(cairo_image_surface_get_width(two.image.get()), 2 * entry.width) << entry.name;
        EXPECT_EQ(cairo_image_surface_get_height(two.image.get()), 2 * entry.height) << entry.name;
        // The small tolerance leaves room for edges that are smoothed differently at the two
        // scales. A square fixed at 40 pixels on a canvas of 100 would cover 0.16 at scale 1 and
        // 0.04 at scale 2, far outside it.
        EXPECT_NEAR(coverage(two.image.get()), coverage(one.image.get()), 0.03) << entry.name;
    }
    // Without this the test would pass when no picture matched a rule and the loop painted
    // nothing.
    EXPECT_GT(seen.size(), 20u);
}

// Which drawing paints which file: '#' takes a number, '*' any text, the first rule wins.
// Every picture the game loads has a drawing of its own family: a row added to the manifest
// without one is named here instead of failing the pack's build.
TEST(PictureRegistry, EveryImageOfTheManifestHasADrawing) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind == AssetKind::Image) {
            EXPECT_TRUE(pack::findPicture(entry.name, pack::pictureFamilies())) << entry.name;
        }
    }
}

// ...and every rule of the registry draws some picture: a rule that an earlier family's rule
// shadows is dead code that a painter would edit in vain.
TEST(PictureRegistry, EveryRuleDrawsAPictureOfTheManifest) {
    std::set<const pack::PictureRule*> used;
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind != AssetKind::Image) {
            continue;
        }
        // Looks names up as the generator's manifest helper does, so a rule is marked only when it
        // is the one chosen for a name, not merely when its pattern would fit.
        if (const auto match = pack::findPicture(entry.name, pack::pictureFamilies())) {
            used.insert(match->rule);
        }
    }
    for (const pack::PictureFamily& family : pack::pictureFamilies()) {
        for (const pack::PictureRule& rule : family.rules) {
            // Compares addresses with those collected above, so the loop must go over the families
            // by reference; a copied rule would never be found.
            EXPECT_TRUE(used.contains(&rule)) << family.name << ": " << rule.pattern;
        }
    }
}

TEST(PictureRegistry, PatternsMatchNamesAndTakeTheirNumbers) {
    // A pattern has to cover the whole name, so ".bak" at the end is no match. '#' needs at least
    // one digit and takes all that follow, giving 14 and not 1 for Bomb_Animation14.png. '*' may
    // run across underscores, as in "upper_leg", and adds nothing to the numbers.
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
        std::vector<int> numbers;
    } cases[] = {
        {"menu_home.png", "menu_home.png", true, {}},
        {"menu_home.png", "menu_home.png.bak", false, {}},
        {"Playarea_abs_up_#.png", "Playarea_abs_up_12.png", true, {12}},
        {"Playarea_abs_up_#.png", "Playarea_abs_up_.png", false, {}},
        {"foodview_food_#_#.png", "foodview_food_11_7.png", true, {11, 7}},
        {"choose_workout_*_#.png", "choose_workout_upper_leg_1.png", true, {1}},
        {"Bomb_Animation#.png", "Bomb_Animation14.png", true, {14}},
        {"*", "anything.png", true, {}},
    };
    for (const auto& c : cases) {
        // A match without numbers gives an empty list, while no match gives no list at all; the
        // two must stay distinct.
        const auto numbers = pack::matchPattern(c.pattern, c.name);
        EXPECT_EQ(numbers.has_value(), c.matches) << c.pattern << " / " << c.name;
        if (numbers) {
            EXPECT_EQ(*numbers, c.numbers) << c.pattern << " / " << c.name;
        }
    }
}

TEST(PictureRegistry, ReadsTheFrameOfAnAnimationFromTheHint) {
    // A hint gives a frame only when it reads "frame N of M" with N no greater than M. Anything
    // else falls back to frame 1 of 1, so 5 of 4 and the misspelt "off" both count as a single
    // picture.
    const struct {
        const char* hint;
        int frame, frames;
    } cases[] = {
        {"character, abs up, frame 3 of 18", 3, 18},
        {"effect, bomb blast, frame 14 of 14", 14, 14},
        {"button, home", 1, 1},
        {"effect, frame 5 of 4", 1, 1},  // nonsense reads as a single picture
        {"effect, frame 2 off 4", 1, 1},
    };
    for (const auto& c : cases) {
        // Both start at 0, which no case expects, so a readFrame that left them untouched would
        // fail.
        int frame = 0, frames = 0;
        pack::readFrame(c.hint, frame, frames);
        EXPECT_EQ(frame, c.frame) << c.hint;
        EXPECT_EQ(frames, c.frames) << c.hint;
    }
}

}  // namespace
}  // namespace tumblekin
