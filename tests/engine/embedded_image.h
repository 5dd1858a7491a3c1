/*
 * Turns a picture into text in steps that feed one another: the PNG bytes are read back from a
 * temporary file, packed in one zlib pass, then encoded. The helpers share no state, so each also
 * works alone on other bytes.
 */
#pragma once
// Builds the textureImageData of a particle file: a PNG, compressed (gzip or zlib), in base64.

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/test_engine.h"

namespace embedded_image {

inline std::vector<std::uint8_t> pngBytes(int width, int height) {
    testing_support::TempDir dir;
    testing_support::writePng(dir.path() / "p.png", width, height);
    std::ifstream in(dir.path() / "p.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> compressed(const std::vector<std::uint8_t>& bytes, bool gzip) {
    z_stream stream{};
    // Adding 16 to the 15 window bits makes zlib write a gzip wrapper instead of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8,
                 Z_DEFAULT_STRATEGY);
    // Room for the worst case, so the single Z_FINISH call below can complete the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Wrapped at 64 columns, as the particle editors write it.
inline std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* const kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Absent bytes stay zero: a lone 0xff gives 0xff0000, digits 63 and 48, hence "/w==".
        std::uint32_t chunk = std::uint32_t{bytes[i]} << 16;
        if (i + 1 < bytes.size())
            chunk |= std::uint32_t{bytes[i + 1]} << 8;
        if (i + 2 < bytes.size())
            chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
        // A row is 64 characters plus its newline, 65 in all, so 48 input bytes already end in a
        // newline.
        if (out.size() % 65 == 64)
            out += '\n';
    }
    return out;
}

}  // namespace embedded_image
