// PNG sizes from the header, and the reasons given for files that are not readable PNGs.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/resources/image_file.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;

// Checks the image size reader through both of its forms, a path and a byte buffer, on PNGs
// written to a temporary folder. Broken inputs start as a good file that bytesOf reads back; its
// bytes are cut or replaced, saved with writeBytes and given to both forms, which should refuse
// them for the same reason. The size limit is tried by patching the header in memory, and the last
// test covers paths that are no file at all.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the caller reads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(ImageFile, ReadsWidthAndHeightFromTheHeader) {
    testing_support::TempDir dir;
    // The sides differ, so swapped fields would show, and 300 needs two bytes (0x012c), so a wrong
    // byte order would show too.
    testing_support::writePng(dir.path() / "wide.png", 300, 7);
    std::string error;
    auto size = engine::readImageSize(dir.path() / "wide.png", &error);
    ASSERT_TRUE(size) << error;
    EXPECT_EQ(*size, (engine::Size{300, 7}));
}

struct BrokenCase {
    const char* name;
    std::size_t keepBytes;  // of a good PNG; SIZE_MAX: write `replacement` instead
    std::vector<std::uint8_t> replacement;
    const char* reason;
};

class BrokenImage : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenImage, GivesNoSizeAndSaysWhy) {
    testing_support::TempDir dir;
    testing_support::writePng(dir.path() / "good.png", 10, 20);
    std::vector<std::uint8_t> bytes = bytesOf(dir.path() / "good.png");
    const BrokenCase& c = GetParam();
    // A cut to 5 bytes ends inside the 8-byte PNG signature; a cut to 20 keeps the width at bytes
    // 16 to 19 but loses the height at 20 to 23.
    if (c.keepBytes == SIZE_MAX) {
        bytes = c.replacement;
    } else {
        bytes.resize(c.keepBytes);
    }
    writeBytes(dir.path() / "broken.png", bytes);

    std::string fromFile, fromBytes;
    EXPECT_FALSE(engine::readImageSize(dir.path() / "broken.png", &fromFile));
    EXPECT_EQ(fromFile, c.reason);
    EXPECT_FALSE(engine::readImageSize(bytes, &fromBytes));
    // An empty buffer must be refused, but its reason is not compared: "empty file" is only
    // required when reading from a path.
    if (!bytes.empty()) {
        EXPECT_EQ(fromBytes, c.reason);
    }
}

// Both replacements are 12 bytes, too short for a whole header, yet the expected reason is "not a
// PNG image": a wrong signature counts before missing length. The names become part of the test
// names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenImage,
    ::testing::Values(BrokenCase{"empty", 0, {}, "empty file"},
                      BrokenCase{"cut_in_signature", 5, {}, "truncated PNG header"},
                      BrokenCase{"cut_in_header", 20, {}, "truncated PNG header"},
                      BrokenCase{"text",
                                 SIZE_MAX,
                                 {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
                                 "not a PNG image"},
                      BrokenCase{"jpeg",
                                 SIZE_MAX,
                                 {0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 1},
                                 "not a PNG image"}),
    [](const auto& info) { return std::string(info.param.name); });

// A decoded image is held whole, so a header may not ask for more than the engine takes.
TEST(ImageFile, RefusesAHeaderLargerThanTheEngineTakes) {
    testing_support::TempDir dir;
    testing_support::writePng(dir.path() / "good.png", 10, 20);
    std::vector<std::uint8_t> bytes = bytesOf(dir.path() / "good.png");
    // Overwrites the big-endian width and height in the header and returns "fine" or the reason
    // for refusal. For 8192 (0x2000) the four bytes are 00 00 20 00. The checksum behind the
    // header is left as it was.
    auto claim = [&](std::uint32_t width, std::uint32_t height) {
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
        }
        std::string error;
        auto size = engine::readImageSize(bytes, &error);
        return size ? std::string("fine") : error;
    };
    // The limit itself is still allowed.
    EXPECT_EQ(claim(8192, 8192), "fine");
    EXPECT_EQ(claim(30000, 30000),
              "PNG image of 30000 x 30000 is larger than the 8192 x 8192 an image may be");
    // Each side is held to the limit by itself: this image has only 8193 pixels and is refused all
    // the same.
    EXPECT_EQ(claim(1, 8193),
              "PNG image of 1 x 8193 is larger than the 8192 x 8192 an image may be");
}

TEST(ImageFile, MissingFileSaysSo) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(engine::readImageSize(dir.path() / "nowhere.png", &error));
    EXPECT_EQ(error, "no such file");
    EXPECT_FALSE(engine::readImageSize(dir.path(), &error)) << "a folder is not an image";
    EXPECT_EQ(error, "not a regular file");
}

}  // namespace
