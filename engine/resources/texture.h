#pragma once
// One image known to the engine: its name, where its bytes are and its size. The renderer keeps
// its own copy in `gpu` and drops it when the rendering context is lost; it is then made again
// from the file (or the in-memory bytes) on the next draw.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Texture {
    std::string name;
    std::filesystem::path path;         // empty for in-memory images
    std::vector<std::uint8_t> encoded;  // the image file's bytes for in-memory images
    Size size;                          // pixels, which are design points here
    mutable std::shared_ptr<void> gpu;  // the renderer's copy

    std::size_t bytes() const {
        return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
    }
};

}  // namespace engine
