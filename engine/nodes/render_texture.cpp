/*
 * Captures a node tree as an image in memory and writes that image out as a PNG. init() fixes the
 * size, capture() fills image_ through the current engine's renderer, and saveToFile() needs an
 * earlier capture that succeeded.
 */
#include "engine/nodes/render_texture.h"

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/services/log.h"

namespace engine {

std::unique_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    return createNode<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0) {
        warn("render texture: bad size %d x %d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    return true;
}

bool RenderTexture::capture(const Node& root) {
    Renderer* renderer = current().renderer();
    if (renderer == nullptr) {
        warn("render texture: no renderer, nothing captured");
        return false;
    }
    // The walk starts from a fresh transform, so those of root's ancestors are not applied.
    DrawList list;
    root.visit(list, Affine{});
    // The result replaces the last capture even when it is empty, so a failed render leaves
    // nothing to save; without a renderer the earlier image stays.
    image_ = renderer->renderToImage(list, current().director().winSize(), width_, height_);
    if (!image_) {
        warn("render texture: the renderer could not capture %d x %d", width_, height_);
        return false;
    }
    return true;
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    const std::filesystem::path path = current().writableDir() / fileName;
    Renderer* renderer = current().renderer();
    if (!image_ || renderer == nullptr) {
        warn("render texture: nothing captured to save as '%s'", path.c_str());
        return false;
    }
    if (!renderer->savePng(*image_, path)) {
        warn("render texture: cannot save '%s'", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
