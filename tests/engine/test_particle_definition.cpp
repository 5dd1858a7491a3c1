// Particle definition files: the values of a good file, the reasons for bad ones, and images
// embedded as base64 of gzip or zlib data.

#include <gtest/gtest.h>

#include "engine/resources/particle_definition.h"
#include "tests/engine/embedded_image.h"
#include "tests/support/test_engine.h"

namespace {

// Feeds property list text to the particle parser and checks the values it returns or the reason
// it gives for refusing. This helper wraps bare key and value entries in the XML header and the
// top-level dict, so a case spells out only the entries it is about. For embedded images the tests
// go the opposite way first, packing a PNG into base64 text, and expect the same bytes back.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           entries + "</dict>\n</plist>\n";
}

// Mixes the forms a good file may use: integer and real numbers, an exponent, negative values, a
// name padded with blanks and true/false entries. There is no emissionRate, so the parser has to
// work it out from maxParticles and particleLifespan.
const char* const kStarEntries = R"(
    <key>configName</key><string>stars</string>
    <key>maxParticles</key><integer>40</integer>
    <key>angle</key><real>90</real>
    <key>angleVariance</key><real>360</real>
    <key>duration</key><real>-1.00</real>
    <key>blendFuncSource</key><integer>1</integer>
    <key>blendFuncDestination</key><integer>771</integer>
    <key>startColorRed</key><real>1</real>
    <key>startColorGreen</key><real>0.5</real>
    <key>startColorBlue</key><real>0.25</real>
    <key>startColorAlpha</key><real>1</real>
    <key>startColorVarianceBlue</key><real>0.1</real>
    <key>finishColorAlpha</key><real>0</real>
    <key>startParticleSize</key><real>32</real>
    <key>startParticleSizeVariance</key><real>8</real>
    <key>finishParticleSize</key><real>-1</real>
    <key>sourcePositionVariancex</key><real>12</real>
    <key>sourcePositionVariancey</key><real>-3.5e1</real>
    <key>rotationEnd</key><real>180</real>
    <key>emitterType</key><real>0</real>
    <key>gravityx</key><real>0</real>
    <key>gravityy</key><real>-200</real>
    <key>speed</key><real>150</real>
    <key>speedVariance</key><real>20</real>
    <key>radialAcceleration</key><real>-10</real>
    <key>tangentialAccelVariance</key><real>5</real>
    <key>maxRadius</key><real>100</real>
    <key>minRadius</key><real>2</real>
    <key>rotatePerSecond</key><real>45</real>
    <key>particleLifespan</key><real>2</real>
    <key>particleLifespanVariance</key><real>0.5</real>
    <key>textureFileName</key><string> star.png </string>
    <key>textureImageData</key><string></string>
    <key>yCoordFlipped</key><integer>1</integer>
    <key>blendAdditive</key><true/>
    <key>tinted</key><false/>
)";

TEST(ParticleDefinition, ReadsTheValuesOfAGoodFile) {
    std::string error;
    auto def = engine::parseParticleDefinition(plist(kStarEntries), &error);
    // Stops here when parsing failed, since the lines below read through def.
    ASSERT_TRUE(def) << error;
    EXPECT_EQ(def->maxParticles, 40);
    EXPECT_EQ(def->angle, 90);
    EXPECT_EQ(def->angleVariance, 360);
    EXPECT_EQ(def->duration, -1);
    EXPECT_EQ(def->blend, (engine::BlendFunc{1, 771}));
    EXPECT_EQ(def->startColor.g, 0.5f);
    EXPECT_EQ(def->startColor.b, 0.25f);
    // 0.1 has no exact binary form, so the parsed value must round to the same float as the
    // literal.
    EXPECT_EQ(def->startColorVariance.b, 0.1f);
    EXPECT_EQ(def->finishColor.a, 0);
    EXPECT_EQ(def->startSize, 32);
    EXPECT_EQ(def->startSizeVariance, 8);
    // A negative finish size is kept as written, not raised to 0.
    EXPECT_EQ(def->finishSize, -1);
    // The file writes the second value as -3.5e1, so exponents have to be understood.
    EXPECT_EQ(def->sourcePositionVariance, (engine::Vec2{12, -35}));
    EXPECT_EQ(def->rotationEnd, 180);
    EXPECT_EQ(def->emitterType, 0);
    EXPECT_EQ(def->gravity, (engine::Vec2{0, -200}));
    EXPECT_EQ(def->speed, 150);
    EXPECT_EQ(def->speedVariance, 20);
    EXPECT_EQ(def->radialAcceleration, -10);
    EXPECT_EQ(def->tangentialAccelVariance, 5);
    EXPECT_EQ(def->maxRadius, 100);
    EXPECT_EQ(def->minRadius, 2);
    EXPECT_EQ(def->rotatePerSecond, 45);
    EXPECT_EQ(def->lifespan, 2);
    EXPECT_EQ(def->lifespanVariance, 0.5f);
    // Works out as 40 / 2 = 20; the lifespan variance of 0.5 plays no part.
    EXPECT_EQ(def->emissionRate, 20) << "no emissionRate: maxParticles / lifespan";
    // The file has blanks around the name, and they must be gone here, or the texture would be
    // looked up under the wrong name.
    EXPECT_EQ(def->textureFileName, "star.png");
    EXPECT_TRUE(def->textureImage.empty());
}

TEST(ParticleDefinition, AGivenEmissionRateWins) {
    std::string error;
    // There is no lifespan among these entries, so 7.5 can only be the given value.
    auto def = engine::parseParticleDefinition(
        plist(
            "<key>emissionRate</key><real>7.5</real><key>maxParticles</key><integer>10</integer>"),
        &error);
    ASSERT_TRUE(def) << error;
    EXPECT_EQ(def->emissionRate, 7.5f);
}

// One refused input. The xml is a std::string because most cases build it with plist().
struct MalformedCase {
    const char* name;
    std::string xml;
    const char* reason;  // the start of the reason
};

class MalformedDefinition : public ::testing::TestWithParam<MalformedCase> {};

// Compares only the start of the reason, which leaves the parser free to add detail after it, for
// instance behind "malformed XML".
TEST_P(MalformedDefinition, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(engine::parseParticleDefinition(GetParam().xml, &error));
    EXPECT_EQ(error.rfind(GetParam().reason, 0), 0u) << error;
}

// Valid on its own and put before the entry under test, so that a case fails for its own reason
// and not for a missing maxParticles.
const std::string kMax = "<key>maxParticles</key><integer>10</integer>";

// Some cases sit on an edge. 10001 is one more than the allowed 10000. A missing maxParticles gets
// the same reason as 0 or -5, and -5 comes as a <real>, so that tag is accepted for a count. "nan"
// and "-inf" are spellings that C number parsing accepts, yet they must be refused before they
// reach any arithmetic. The last two cases separate the steps of unpacking: one fails as base64,
// the other decodes but is not compressed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDefinition,
    ::testing::Values(
        MalformedCase{"unclosed", "<plist><dict><key>angle</key>", "malformed XML"},
        MalformedCase{"empty", "", "malformed XML"},
        MalformedCase{"no_dict", "<plist><array/></plist>", "no top-level <dict>"},
        MalformedCase{"number_as_string", plist("<key>maxParticles</key><string>10</string>"),
                      "key 'maxParticles' needs a number, found <string>"},
        MalformedCase{"name_as_number", plist(kMax + "<key>textureFileName</key><real>1</real>"),
                      "key 'textureFileName' needs a <string>, found <real>"},
        MalformedCase{"bad_number", plist(kMax + "<key>speed</key><real>fast</real>"),
                      "key 'speed' has a bad number 'fast'"},
        MalformedCase{"key_without_value", plist(kMax + "<key>speed</key>"),
                      "key 'speed' has no value"},
        MalformedCase{"value_without_key", plist(kMax + "<real>3</real>"),
                      "expected <key>, found <real>"},
        MalformedCase{"zero_particles", plist("<key>maxParticles</key><integer>0</integer>"),
                      "maxParticles must be positive"},
        MalformedCase{"nan_number", plist(kMax + "<key>speed</key><real>nan</real>"),
                      "key 'speed' has a bad number 'nan'"},
        MalformedCase{"infinite_number", plist(kMax + "<key>angle</key><real>-inf</real>"),
                      "key 'angle' has a bad number '-inf'"},
        MalformedCase{"most_particles_and_one",
                      plist("<key>maxParticles</key><integer>10001</integer>"),
                      "maxParticles 10001 is more than the 10000 particles a system may hold"},
        MalformedCase{"negative_particles", plist("<key>maxParticles</key><real>-5</real>"),
                      "maxParticles must be positive"},
        MalformedCase{"no_particles", plist("<key>angle</key><real>5</real>"),
                      "maxParticles must be positive"},
        MalformedCase{"bad_base64",
                      plist(kMax + "<key>textureImageData</key><string>@@@@</string>"),
                      "textureImageData is not valid base64"},
        MalformedCase{"not_compressed",
                      plist(kMax + "<key>textureImageData</key><string>aGVsbG8gd29ybGQ=</string>"),
                      "textureImageData is not gzip or zlib compressed data"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- embedded images ----

using embedded_image::base64;
using embedded_image::compressed;
using embedded_image::pngBytes;

// The parameter picks the compression: true for gzip, false for zlib.
class EmbeddedTexture : public ::testing::TestWithParam<bool> {};

TEST_P(EmbeddedTexture, DecodesToTheImageBytes) {
    const auto png = pngBytes(16, 8);
    const std::string data = base64(compressed(png, GetParam()));
    std::string error;
    // The line breaks around the base64 text must be skipped, as they are not part of its
    // alphabet.
    auto def = engine::parseParticleDefinition(
        plist(kMax + "<key>textureImageData</key><string>\n" + data + "\n</string>"), &error);
    ASSERT_TRUE(def) << error;
    // Compares the unpacked PNG file byte by byte; the definition holds the file's bytes, not
    // decoded pixels.
    EXPECT_EQ(def->textureImage, png);
}

INSTANTIATE_TEST_SUITE_P(Formats, EmbeddedTexture, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "gzip" : "zlib"; });

// The data is cut before it is encoded, so the base64 is valid and the refusal has to come from
// unpacking. Half a stream begins with a proper gzip header, so checking the header alone would
// not be enough.
TEST(ParticleDefinition, CutOffEmbeddedDataIsRefused) {
    auto packed = compressed(pngBytes(16, 8), true);
    packed.resize(packed.size() / 2);
    std::string error;
    EXPECT_FALSE(engine::parseParticleDefinition(
        plist(kMax + "<key>textureImageData</key><string>" + base64(packed) + "</string>"),
        &error));
    EXPECT_EQ(error, "textureImageData is not gzip or zlib compressed data");
}

// Goes through the loader that takes a path. A missing file must be named as such and not passed
// on as empty text, which would be reported as "malformed XML".
TEST(ParticleDefinition, MissingFileSaysSo) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(engine::loadParticleDefinition(dir.path() / "none.plist", &error));
    EXPECT_EQ(error, "no such file");
}

}  // namespace
