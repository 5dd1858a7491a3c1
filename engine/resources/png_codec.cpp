/*
 * Turns PNG bytes into RGBA pixels and back through libpng's simplified API. The file and texture
 * entry points both end in decodePng, which reads the header, checks the sides, sizes the buffer
 * and only then reads pixels. Failures are returned as an empty optional or false, with the reason
 * passed out through one helper.
 */
#include "engine/resources/png_codec.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <vector>

namespace engine {

namespace {

// Hands back `nothing` unchanged, so a caller can record the reason and return its own failure
// value in one statement. A null `error` means the caller does not want the reason.
template <class T>
T fail(std::string* error, std::string reason, T nothing) {
    if (error != nullptr)
        *error = std::move(reason);
    return nothing;
}

// libpng's simplified reader, freed on every path.
struct Reader {
    png_image image{};
    // libpng checks the version field when a read begins, so it has to be set before any other
    // call.
    Reader() { image.version = PNG_IMAGE_VERSION; }
    ~Reader() { png_image_free(&image); }
    std::string message() const { return image.message[0] ? image.message : "not a PNG image"; }
};

}  // namespace

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    Reader reader;
    if (bytes.empty())
        return fail(error, "no image data", std::optional<Image>{});
    if (!png_image_begin_read_from_memory(&reader.image, bytes.data(), bytes.size()))
        return fail(error, reader.message(), std::optional<Image>{});
    // Width and height are known from the header at this point, so an oversized picture is turned
    // away before its buffer is allocated.
    const png_uint_32 w = reader.image.width, h = reader.image.height;
    if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) {
        return fail(
            error,
            "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large",
            std::optional<Image>{});
    }
    // Must come before PNG_IMAGE_SIZE, which works out the byte count from the format: 4 bytes a
    // pixel here, so a 3 x 2 picture needs 24.
    reader.image.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    try {
        out.rgba.resize(PNG_IMAGE_SIZE(reader.image));
    } catch (const std::bad_alloc&) {
        return fail(
            error, "no memory for its " + std::to_string(w) + " x " + std::to_string(h) + " pixels",
            std::optional<Image>{});
    }
    // A row stride of 0 means tightly packed rows. No background colour is given because the
    // output keeps its alpha.
    if (!png_image_finish_read(&reader.image, nullptr, out.rgba.data(), 0, nullptr))
        return fail(error, reader.message(), std::optional<Image>{});
    return out;
}

std::optional<Image> decodePngFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return fail(error, "cannot open the file", std::optional<Image>{});
    std::vector<std::uint8_t> bytes;
    try {
        // Stream-buffer iterators copy the bytes raw, without skipping whitespace. An empty file
        // gives an empty vector, which decodePng refuses.
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::bad_alloc&) {
        return fail(error, "no memory to read the file", std::optional<Image>{});
    }
    return decodePng(bytes, error);
}

// In-memory bytes win when a texture has both bytes and a path.
std::optional<Image> decodeTexture(const Texture& texture, std::string* error) {
    if (!texture.encoded.empty())
        return decodePng(texture.encoded, error);
    if (!texture.path.empty())
        return decodePngFile(texture.path, error);
    return fail(error, "no image data", std::optional<Image>{});
}

bool writePngFile(const Image& image, const std::filesystem::path& file, std::string* error) {
    // libpng is given no buffer length, so the size must match exactly: 2 x 2 pixels need 16
    // bytes. The cast comes first so that the product is computed in size_t rather than int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return fail(error, "the image has no pixels", false);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    bool written =
        png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
    std::string why = png.message[0] ? png.message : "cannot write the file";
    png_image_free(&png);
    return written ? true : fail(error, why, false);
}

}  // namespace engine
