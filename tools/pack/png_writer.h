// Writes a painted picture as a small PNG: palette quantisation (libimagequant, in process, with
// fixed settings) and the strongest zlib compression, so the same picture always gives the same
// bytes. A picture that a palette would spoil is written as full RGBA instead.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace tumblekin::pack {

struct PngResult {
    bool ok = false;
    bool palette = false;  // written with a palette (else RGBA)
    std::string error;
};

// The image's premultiplied ARGB32 pixels, written to file.
PngResult writeOptimisedPng(cairo_surface_t* image, const std::filesystem::path& file);

}  // namespace tumblekin::pack
