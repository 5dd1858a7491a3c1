#pragma once
// One image known to the engine: its name, where its bytes are, its size in design points and
// its scale, the image pixels per design point (2 for a picture drawn at twice the resolution).
// Everything above the renderers — content sizes, anchors, hit areas, frame animations —
// reads the size in points, so a scene is the same at every scale; only the renderers and the
// memory budget read the pixels. The renderer keeps its own copy in `gpu` and drops it when the
// rendering context is lost; it is then made again from the file (or the in-memory bytes) on
// the next draw.

#include <cmath>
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
    Size size;                          // design points
    float scale = 1;                    // image pixels per design point
    mutable std::shared_ptr<void> gpu;  // the renderer's copy

    int pixelWidth() const { return static_cast<int>(std::lround(size.width * scale)); }
    int pixelHeight() const { return static_cast<int>(std::lround(size.height * scale)); }
    Size pixels() const {
        return {static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
    }
    // The decoded image's bytes, 4 a pixel.
    std::size_t bytes() const {
        return static_cast<std::size_t>(pixelWidth()) * static_cast<std::size_t>(pixelHeight()) * 4;
    }
};

}  // namespace engine
