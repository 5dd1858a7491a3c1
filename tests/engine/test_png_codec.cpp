// The one PNG decoder of every renderer, where the machine runs short: pixel memory that cannot
// be had is a picture that fails to load, never the end of the game.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/png_codec.h"
#include "tests/engine/embedded_image.h"

namespace {

// A small PNG whose header says 8192 x 8192 (256 MB of pixels).
[[maybe_unused]] std::vector<std::uint8_t> claimsTheLargestSide() {
    std::vector<std::uint8_t> bytes = embedded_image::pngBytes(4, 4);
    // The header chunk: length at 8, type at 12, width at 16, height at 20, its CRC at 29.
    for (std::size_t at : {16u, 20u}) {
        bytes[at] = 0;
        bytes[at + 1] = 0;
        bytes[at + 2] = 0x20;
        bytes[at + 3] = 0;
    }
    uLong crc = crc32(0, bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        bytes[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return bytes;
}

// Bytes of address space the process holds now.
[[maybe_unused]] std::size_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(PngCodec, PixelMemoryThatCannotBeHadFailsTheDecode) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves address space of its own; the build without "
                    "sanitizers runs this";
#else
    const std::vector<std::uint8_t> bytes = claimsTheLargestSide();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for the process as it is and 64 MB more: not for 256 MB of pixels.
        const rlim_t cap = addressSpace() + (64u << 20);
        const rlimit limit{cap, cap};
        ::setrlimit(RLIMIT_AS, &limit);
        std::string why;
        auto image = engine::decodePng(bytes, &why);
        ::_exit(!image && why.find("no memory") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status))
        << "the decode ended the process (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the decode did not fail for want of memory";
#endif
}

}  // namespace
