// The PNG header reader: any bytes give a size or a reason, never more.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/resources/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reason;
    auto read = engine::readImageSize(std::span<const std::uint8_t>(data, size), &reason);
    if (read.has_value() != reason.empty())
        __builtin_trap();  // exactly one of a size and a reason
    if (read && (read->width < 1 || read->height < 1))
        __builtin_trap();
    return 0;
}
