/*
 * Checks the first 24 bytes of a PNG and takes the width and height from them. The path overload
 * reads just those bytes and hands them to the span overload, so both apply the same checks in the
 * same order. Nothing after the height is looked at, so a size returned here does not prove that
 * the picture can be decoded.
 */
#include "engine/resources/image_file.h"

#include <array>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the first chunk: length (4), type "IHDR" (4), width (4), height (4).
constexpr std::size_t kHeaderBytes = 24;

// Reads big-endian: 00 00 01 00 gives 256. The caller must make sure that four bytes exist from
// `at` on. Widening each byte first keeps the shift by 24 out of the sign bit of an int.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::optional<Size> fail(std::string* error, std::string reason) {
    if (error != nullptr)
        *error = std::move(reason);
    return std::nullopt;
}

bool startsWithSignature(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kPngSignature.size())
        return false;
    for (std::size_t i = 0; i < kPngSignature.size(); ++i) {
        if (bytes[i] != kPngSignature[i])
            return false;
    }
    return true;
}

}  // namespace

std::optional<Size> readImageSize(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < kPngSignature.size()) {
        // Too short to tell: a prefix of the signature is a cut-off PNG, anything else is not one.
        bool prefix = !bytes.empty();
        for (std::size_t i = 0; i < bytes.size(); ++i)
            prefix = prefix && bytes[i] == kPngSignature[i];
        return fail(error, prefix ? "truncated PNG header" : "not a PNG image");
    }
    if (!startsWithSignature(bytes))
        return fail(error, "not a PNG image");
    if (bytes.size() < kHeaderBytes)
        return fail(error, "truncated PNG header");
    // The length check above has to come first, as it covers these bytes and both size fields.
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') {
        return fail(error, "PNG image without an IHDR header");
    }
    std::uint32_t width = readU32(bytes, 16);
    std::uint32_t height = readU32(bytes, 20);
    if (width == 0 || height == 0)
        return fail(error, "PNG image of zero size");
    // The comparison is unsigned, so a field of FF FF FF FF counts as too large and not as
    // negative. Sides within the limit also convert to float exactly.
    constexpr auto kMaxSide = static_cast<std::uint32_t>(kMaxImageSide);
    if (width > kMaxSide || height > kMaxSide) {
        return fail(error, "PNG image of " + std::to_string(width) + " x " +
                               std::to_string(height) + " is larger than the " +
                               std::to_string(kMaxImageSide) + " x " +
                               std::to_string(kMaxImageSide) + " an image may be");
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> readImageSize(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return fail(error, "no such file");
    if (!std::filesystem::is_regular_file(path, ec))
        return fail(error, "not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(error, "cannot open the file");
    // A file shorter than the header is not an error yet: gcount tells how much arrived, and only
    // that part is passed on. The zero padding is thus never mistaken for file content, and a PNG
    // cut at 10 bytes is reported as truncated.
    std::array<std::uint8_t, kHeaderBytes> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0)
        return fail(error, "empty file");
    return readImageSize(std::span<const std::uint8_t>(header.data(), got), error);
}

}  // namespace engine
