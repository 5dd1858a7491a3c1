#pragma once
// Reads the pixel size of a PNG image from its header, without decoding it, so that sprite
// sizes (and so hit areas) are right with no renderer at all.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/math.h"

namespace engine {

// The largest width and height the engine takes, whatever decodes the picture: a decoded image
// is held whole in memory (and on the graphics card), so a header claiming 30000 x 30000 would
// ask for gigabytes.
inline constexpr int kMaxImageSide = 8192;

// The size, or nullopt with a reason in `error` for a missing, unreadable or non-PNG file.
std::optional<Size> readImageSize(const std::filesystem::path& path, std::string* error = nullptr);
std::optional<Size> readImageSize(std::span<const std::uint8_t> bytes,
                                  std::string* error = nullptr);

}  // namespace engine
