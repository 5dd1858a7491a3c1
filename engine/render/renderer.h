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
    // Where on the surface each frame goes, in pixels from the top left, the rest of it black:
    // a window that keeps the canvas's shape draws it in a box with bars. An empty box (the
    // default) is the whole surface.
    void setCanvasBox(Rect box) { canvasBox_ = box; }
    // Waits until everything drawn so far is on the target: a driver may draw in threads of
    // its own and return at once, and a bench times the drawing, not the handing over.
    virtual void finish() {}

  protected:
    // The part of a width x height surface that a frame covers.
    Rect canvasArea(int width, int height) const {
        if (canvasBox_.size.width <= 0 || canvasBox_.size.height <= 0)
            return {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        return canvasBox_;
    }

  private:
    Rect canvasBox_;
};

}  // namespace engine
