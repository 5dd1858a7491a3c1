// The libpng decoder the GLES2 renderer draws with: any bytes give a whole RGBA picture of at
// most the largest side the engine takes, or a reason; never a part of one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/resources/png_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    auto image = engine::decodePng(std::span<const std::uint8_t>(data, size), &reason);
    if (image.has_value() == !reason.empty())
        __builtin_trap();  // exactly one of a picture and a reason
    if (image) {
        bool sized = image->width >= 1 && image->height >= 1 &&
                     image->width <= engine::kMaxImageSide &&
                     image->height <= engine::kMaxImageSide;
        if (!sized ||
            image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
            __builtin_trap();
    }
    return 0;
}
