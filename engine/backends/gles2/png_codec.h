#pragma once
// PNG files through libpng, for renderers that have no image library of their own: decoding to
// RGBA (any PNG colour type, rows from the top) and writing RGBA images. Pictures larger than a
// renderer could hold are refused before any pixel memory is taken.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/render/image.h"
#include "engine/resources/image_file.h"  // kMaxImageSide, the largest side a picture may have

namespace engine::gles2 {

// The decoded picture, or nullopt with the reason in `error`.
std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
std::optional<Image> decodePngFile(const std::filesystem::path& file, std::string* error = nullptr);

// Writes the image as an RGBA PNG file; false (with the reason in `error`) when it cannot.
bool writePngFile(const Image& image, const std::filesystem::path& file,
                  std::string* error = nullptr);

}  // namespace engine::gles2
