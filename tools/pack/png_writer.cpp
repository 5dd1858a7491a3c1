/*
 * Turns a cairo ARGB32 surface into an 8-bit PNG file. writeOptimisedPng unpacks the pixels to
 * straight RGBA, lets quantise try to turn a copy into a palette picture, and hands encode either
 * that copy or the RGBA original. The palette flag in Image tells encode how to read the pixels:
 * one byte each when set, four when not. The structs round the C handles free them on each early
 * return.
 */
#include "png_writer.h"

#include <libimagequant.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace tumblekin::pack {
namespace {

// Quantisation settings: up to 256 colours; below the minimum quality the picture keeps full
// colour. The speed is fixed because it changes the result.
constexpr int kMinimumQuality = 60;
constexpr int kTargetQuality = 96;
constexpr int kSpeed = 3;
constexpr float kDithering = 0.8f;

// Straight (not premultiplied) RGBA bytes of a cairo ARGB32 image.
std::vector<std::uint8_t> straightRgba(cairo_surface_t* image) {
    // Cairo may still hold drawing back; the flush brings the memory read below up to date.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const std::uint8_t* data = cairo_image_surface_get_data(image);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Rows are found by the stride, which may be wider than the pixels, while the output is
        // packed. Cairo stores each pixel as a native 32-bit word, so shifts pick the channels on
        // either byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            const unsigned a = pixel >> 24;
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Avoids dividing by zero, and gives invisible pixels one common value.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128. The clamp
            // covers a colour above its alpha.
            const auto unpremultiply = [a](unsigned c) {
                return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
            };
            out[0] = unpremultiply((pixel >> 16) & 0xff);
            out[1] = unpremultiply((pixel >> 8) & 0xff);
            out[2] = unpremultiply(pixel & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWrite() { png_destroy_write_struct(&png, &info); }
};

struct Image {
    int width = 0, height = 0;
    bool palette = false;
    std::vector<std::uint8_t> pixels;  // RGBA, or one palette index a pixel
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;  // tRNS: alpha of the first entries
};

bool encode(const Image& image, const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<std::FILE, FileClose> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        error = "cannot open the file for writing";
        return false;
    }
    // Declared after out, so it is destroyed before the file closes.
    PngWrite writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    writer.info = writer.png ? png_create_info_struct(writer.png) : nullptr;
    if (!writer.info) {
        error = "libpng cannot start";
        return false;
    }
    // libpng reports errors by jumping back here, past everything below. Keep objects with
    // destructors above this line; the jump would skip them.
    if (setjmp(png_jmpbuf(writer.png))) {
        error = "libpng failed while writing";
        return false;
    }
    png_init_io(writer.png, out.get());
    png_set_compression_level(writer.png, 9);
    png_set_compression_mem_level(writer.png, 9);
    // Indices are labels, so differences between neighbours rarely compress well; RGBA rows may
    // use any filter.
    png_set_filter(writer.png, 0, image.palette ? PNG_FILTER_NONE : PNG_ALL_FILTERS);
    png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8,
                 image.palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.palette) {
        png_set_PLTE(writer.png, writer.info, image.colours.data(),
                     static_cast<int>(image.colours.size()));
        // Entries past the end of tRNS count as opaque, so a palette without translucency needs no
        // chunk.
        if (!image.alphas.empty()) {
            png_set_tRNS(writer.png, writer.info, image.alphas.data(),
                         static_cast<int>(image.alphas.size()), nullptr);
        }
    }
    png_write_info(writer.png, writer.info);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * (image.palette ? 1 : 4);
    for (int y = 0; y < image.height; ++y) {
        png_write_row(writer.png, image.pixels.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    png_write_end(writer.png, writer.info);
    return true;
}

struct LiqAttr {
    liq_attr* attr = liq_attr_create();
    ~LiqAttr() { liq_attr_destroy(attr); }
};
struct LiqImage {
    liq_image* image = nullptr;
    ~LiqImage() {
        if (image) {
            liq_image_destroy(image);
        }
    }
};
struct LiqResult {
    liq_result* result = nullptr;
    ~LiqResult() {
        if (result) {
            liq_result_destroy(result);
        }
    }
};

// The palette version of the picture, or nothing when it would lose too much.
bool quantise(Image& image) {
    // Destroyed in reverse order: the result, then the image, then these settings.
    LiqAttr attr;
    liq_set_max_colors(attr.attr, 256);
    liq_set_speed(attr.attr, kSpeed);
    liq_set_quality(attr.attr, kMinimumQuality, kTargetQuality);
    LiqImage source;
    source.image =
        liq_image_create_rgba(attr.attr, image.pixels.data(), image.width, image.height, 0);
    LiqResult result;
    if (!source.image || liq_image_quantize(source.image, attr.attr, &result.result) != LIQ_OK) {
        return false;
    }
    liq_set_dithering_level(result.result, kDithering);
    // Remapping still reads image.pixels through source, so the indices need a buffer of their
    // own.
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(image.width) * image.height);
    if (liq_write_remapped_image(result.result, source.image, indices.data(), indices.size()) !=
        LIQ_OK) {
        return false;
    }
    // Read after remapping, which may still adjust the palette.
    const liq_palette* palette = liq_get_palette(result.result);
    // Opaque entries last, so that tRNS can stop at the last translucent one.
    std::vector<int> order(palette->count);
    // Two passes number the translucent entries first: alphas 255, 0, 255, 128 give order 2, 0, 3,
    // 1, with translucent = 2 and tRNS 0, 128.
    int next = 0;
    for (unsigned i = 0; i < palette->count; ++i) {
        if (palette->entries[i].a < 255) {
            order[i] = next++;
        }
    }
    const int translucent = next;
    for (unsigned i = 0; i < palette->count; ++i) {
        if (palette->entries[i].a == 255) {
            order[i] = next++;
        }
    }
    // The image is untouched up to here, so after each return of false it still holds its RGBA
    // pixels.
    image.colours.assign(palette->count, png_color{});
    image.alphas.assign(static_cast<std::size_t>(translucent), 0);
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        image.colours[static_cast<std::size_t>(order[i])] = {c.r, c.g, c.b};
        if (order[i] < translucent) {
            image.alphas[static_cast<std::size_t>(order[i])] = c.a;
        }
    }
    // The pixels still carry the library's numbering; at most 256 entries keep each new index
    // within a byte.
    for (std::uint8_t& index : indices) {
        index = static_cast<std::uint8_t>(order[index]);
    }
    image.pixels = std::move(indices);
    image.palette = true;
    return true;
}

}  // namespace

PngResult writeOptimisedPng(cairo_surface_t* surface, const std::filesystem::path& file) {
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.pixels = straightRgba(surface);
    Image palette = image;
    PngResult result;
    const bool quantised = quantise(palette);
    result.ok = encode(quantised ? palette : image, file, result.error);
    result.palette = quantised;
    return result;
}

}  // namespace tumblekin::pack
