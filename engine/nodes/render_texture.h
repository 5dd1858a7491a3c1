#pragma once
// Draws a node tree into an image and saves it as a PNG file in the engine's writable directory.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/nodes/node.h"
#include "engine/render/image.h"

namespace engine {

class RenderTexture : public Node {
public:
    static std::unique_ptr<RenderTexture> create(int width, int height);
    bool init(int width, int height);
    // Draws the node (and its children) as they are now into the image.
    bool capture(const Node& root);
    // Saves the last capture as PNG under the writable directory; false (and a log line) on failure.
    bool saveToFile(const std::string& fileName);
    const std::optional<Image>& image() const { return image_; }

private:
    int width_ = 0, height_ = 0;
    std::optional<Image> image_;
};

}  // namespace engine
