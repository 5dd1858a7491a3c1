#pragma once
// The drawing backend behind the engine: turns draw lists into pixels on a window or an
// offscreen surface. The engine runs without one (headless); then nothing is drawn and
// captures fail with a log line.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/resources/image_file.h"  // kMaxImageSide

namespace engine {

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Draws one frame of the canvas (design size) to the target and shows it.
    virtual void renderFrame(const DrawList& list, Size canvas) = 0;
    // Draws the list into an image of w x h canvas points (render-to-texture, screenshots).
    virtual std::optional<Image> renderToImage(const DrawList& list, Size canvas, int width,
                                               int height) = 0;
    // Writes an image as a PNG file; false when it cannot.
    virtual bool savePng(const Image& image, const std::filesystem::path& path) = 0;
    // The size of a text laid out in runs of fonts, where the backend can measure it.
    virtual std::optional<Size> measureText(const std::vector<TextLine>& lines, float size) {
        (void)lines, (void)size;
        return std::nullopt;
    }
    // The rendering context was lost: forget every copy of textures and text; they are made again.
    virtual void invalidate() = 0;
    // The surface size in pixels changed (window resized).
    virtual void setSurfaceSize(int width, int height) { (void)width, (void)height; }
    // The largest width and height of a picture, in pixels, that the renderer can hold.
    virtual int largestTextureSide() const { return kMaxImageSide; }
    // Waits until everything drawn so far is on the target: a driver may draw in threads of
    // its own and return at once, and a bench times the drawing, not the handing over.
    virtual void finish() {}
};

}  // namespace engine
