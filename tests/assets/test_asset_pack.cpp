// The asset pack that the build writes: one file for every line of the manifest, in the format
// the engine reads, the same bytes on every run (its sounds: test_sound_pack.cpp).
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "asset_check.h"
#include "image_painter.h"
#include "manifest.h"
#include "particle_presets.h"
#include "run_program.h"
#include "sound_pack.h"
#include "temp_folder.h"

namespace tumblekin {
namespace {

namespace fs = std::filesystem;
using asset_tests::runProgram;
using asset_tests::TempFolder;

const Manifest& gameManifest() {
    static const Manifest manifest = parseManifest(embeddedManifest());
    return manifest;
}

const fs::path kPack = TUMBLEKIN_ASSET_DIR;

std::string readFile(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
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
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        entries[key->GetText() ? key->GetText() : ""] =
            value ? std::string(value->Name()) + ":" + (value->GetText() ? value->GetText() : "")
                  : "";
    }
    return entries;
}

class PlaceholderPack : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gameManifest().errors.empty()) << gameManifest().errors.front();
        ASSERT_TRUE(fs::is_directory(kPack)) << "the build writes the pack into " << kPack;
    }
};

TEST_F(PlaceholderPack, HoldsEveryFileOfTheManifest) {
    std::ostringstream out;
    EXPECT_EQ(checkAssets(kPack, out), 0) << out.str();
}

TEST_F(PlaceholderPack, PicturesArePngsOfTheManifestSize) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind != AssetKind::Image) {
            continue;
        }
        const std::string bytes = readFile(kPack / entry.name).substr(0, 24);
        ASSERT_EQ(bytes.size(), 24u) << entry.name;
        ASSERT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << entry.name;
        ASSERT_EQ(bytes.substr(12, 4), "IHDR") << entry.name;
        EXPECT_EQ(bigEndian32(bytes, 16), static_cast<std::uint32_t>(entry.width)) << entry.name;
        EXPECT_EQ(bigEndian32(bytes, 20), static_cast<std::uint32_t>(entry.height)) << entry.name;
    }
}

TEST_F(PlaceholderPack, ParticleDefinitionsCarryEveryKeyTheEngineReads) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind != AssetKind::Particle) {
            continue;
        }
        std::string problem;
        const auto entries = plistEntries(readFile(kPack / entry.name), problem);
        ASSERT_EQ(problem, "") << entry.name;
        for (const char* key : kParticleKeys) {
            EXPECT_EQ(entries.count(key), 1u) << entry.name << " lacks " << key;
        }
        const std::string texture =
            entries.count("textureFileName") ? entries.at("textureFileName") : std::string();
        ASSERT_EQ(texture.rfind("string:", 0), 0u) << entry.name;
        const ManifestEntry* image = gameManifest().find(texture.substr(7));
        ASSERT_NE(image, nullptr) << entry.name << " names " << texture;
        EXPECT_EQ(image->kind, AssetKind::Image);
        for (const char* key : {"maxParticles", "emitterType", "blendFuncSource"}) {
            EXPECT_EQ(entries.at(key).rfind("integer:", 0), 0u) << entry.name << " " << key;
        }
    }
}

TEST_F(PlaceholderPack, FontsAreTrueTypeFiles) {
    for (const ManifestEntry& entry : gameManifest().entries) {
        if (entry.kind == AssetKind::Font) {
            EXPECT_EQ(readFile(kPack / entry.name).substr(0, 4), std::string("\0\1\0\0", 4))
                << entry.name;
        }
    }
}

TEST(PlaceholderStyles, EveryHintOfTheManifestHasAPlaceholder) {
    const std::vector<std::string_view> imageStyles = placeholder::imageStyles();
    const std::set<std::string_view> styles(imageStyles.begin(), imageStyles.end());
    for (const ManifestEntry& entry : gameManifest().entries) {
        switch (entry.kind) {
            case AssetKind::Image:
                EXPECT_EQ(styles.count(hintStyle(entry)), 1u) << entry.name << ": " << entry.hint;
                break;
            case AssetKind::Sound:
            case AssetKind::Music:
                EXPECT_TRUE(sound::familyOf(entry.name)) << entry.name;
                break;
            case AssetKind::Particle:
                EXPECT_NE(placeholder::findParticlePreset(entry.hint), nullptr) << entry.name;
                break;
            case AssetKind::Font:
                break;
        }
    }
}

// A manifest with the first entry of every kind and style of the game's manifest, so that a run
// of the generator covers every painter, tone and particle row in little time.
std::string oneOfEachStyle() {
    std::string text = std::string(kManifestHeader) + "\n";
    std::set<std::string> seen;
    for (const ManifestEntry& entry : gameManifest().entries) {
        const std::string key =
            std::string(kindName(entry.kind)) + "/" +
            std::string(entry.kind == AssetKind::Particle ? entry.hint : hintStyle(entry));
        if (!seen.insert(key).second) {
            continue;
        }
        const bool image = entry.kind == AssetKind::Image;
        text += entry.name + "\t" + std::string(kindName(entry.kind)) + "\t" +
                (image ? std::to_string(entry.width) : "") + "\t" +
                (image ? std::to_string(entry.height) : "") + "\t" + entry.hint + "\n";
    }
    return text;
}

asset_tests::ProgramResult makeAssets(const fs::path& manifest, const fs::path& out) {
    return runProgram(TUMBLEKIN_MAKE_ASSETS,
                      {"--manifest", manifest.string(), "--out", out.string(), "--font",
                       TUMBLEKIN_PLACEHOLDER_FONT, "--soundfont", TUMBLEKIN_SOUNDFONT});
}

TEST(PlaceholderGenerator, WritesExactlyTheManifestWithTheSameBytesOnEveryRun) {
    const TempFolder work;
    const fs::path manifest = work.write("manifest.tsv", oneOfEachStyle());
    const auto first = makeAssets(manifest, work.path() / "first");
    const auto second = makeAssets(manifest, work.path() / "second");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;

    std::ostringstream check;
    EXPECT_EQ(checkAssets(work.path() / "first", readFile(manifest), check), 0) << check.str();
    EXPECT_EQ(check.str().find("unused:"), std::string::npos) << check.str();

    const Manifest small = parseManifest(readFile(manifest));
    ASSERT_TRUE(small.errors.empty());
    for (const ManifestEntry& entry : small.entries) {
        const std::string bytes = readFile(work.path() / "first" / entry.name);
        EXPECT_FALSE(bytes.empty()) << entry.name;
        EXPECT_EQ(bytes, readFile(work.path() / "second" / entry.name)) << entry.name;
        if (entry.kind == AssetKind::Image) {  // the build's pack came from the same painter
            EXPECT_EQ(bytes, readFile(kPack / entry.name)) << entry.name;
        }
    }
}

TEST(PlaceholderGenerator, RefusesABadManifestAndNamesTheLine) {
    const TempFolder work;
    const fs::path manifest =
        work.write("manifest.tsv", std::string(kManifestHeader) + "\nWow.m4a\tsund\t\t\tvoice\n");
    const auto result = makeAssets(manifest, work.path() / "out");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("line 2: unknown kind 'sund'"), std::string::npos)
        << result.output;
    EXPECT_FALSE(fs::exists(work.path() / "out" / "Wow.m4a"));
}

TEST(PlaceholderGenerator, ReportsAnUnknownStyleAndWritesTheRest) {
    const TempFolder work;
    const fs::path manifest =
        work.write("manifest.tsv", std::string(kManifestHeader) +
                                       "\nodd.png\timage\t10\t10\thologram, shiny\n"
                                       "Wow.m4a\tsound\t\t\tvoice\n");
    const auto result = makeAssets(manifest, work.path() / "out");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("line 2: odd.png: unknown image style 'hologram'"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(readFile(work.path() / "out" / "Wow.m4a").substr(0, 2), "\xff\xfb");  // MP3 data
}

}  // namespace
}  // namespace tumblekin
