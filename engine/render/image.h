#pragma once
// Pixels read back from a renderer: RGBA, 8 bits a channel, rows from the top.

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace engine
