#pragma once
// PNG files through libpng, the one picture decoder of every renderer: decoding to RGBA (any PNG
// colour type, rows from the top) and writing RGBA images. Pictures larger than a renderer could
// hold are refused before any pixel memory is taken; a file that lies about its data ends at its
// last byte, and pixel memory the machine cannot give is a picture that fails to load.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/render/image.h"
#include "engine/resources/image_file.h"  // kMaxImageSide, the largest side a picture may have
#include "engine/resources/texture.h"

namespace engine {

// The decoded picture, or nullopt with the reason in `error`.
std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
std::optional<Image> decodePngFile(const std::filesystem::path& file, std::string* error = nullptr);
// The pixels of a texture, from its in-memory bytes or else its file.
std::optional<Image> decodeTexture(const Texture& texture, std::string* error = nullptr);

// Writes the image as an RGBA PNG file; false (with the reason in `error`) when it cannot.
bool writePngFile(const Image& image, const std::filesystem::path& file,
                  std::string* error = nullptr);

}  // namespace engine
