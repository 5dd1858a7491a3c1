#include "jni/surface.h"

#include <EGL/egl.h>

#include <algorithm>

#include "Classes/shell/game_application.h"
#include "engine/backends/gles2/gles2_renderer.h"
#include "engine/resources/picture_scale.h"
#include "engine/services/log.h"

namespace tumblekin::jni {

namespace {

// The pictures for a surface: at 2x once the canvas is stretched by more than a quarter along
// either side (a 1920 x 1080 phone, a 2048 x 1536 tablet), else at 1x.
int pictureScaleForSurface(int width, int height) {
    return engine::pictureScaleFor(std::max(static_cast<float>(width) / kDesignCanvas.width,
                                            static_cast<float>(height) / kDesignCanvas.height));
}

}  // namespace

void attachSurface(engine::Engine& engine, int width, int height) {
    // Pictures loaded from now on come at the new surface's scale; those shown keep theirs.
    engine.textures().setPictureScale(pictureScaleForSurface(width, height));
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
        if (engine.renderer() == nullptr)
            engine::log("nativeInit: no OpenGL ES context is current; the game runs undrawn");
        return;
    }
    if (engine::Renderer* renderer = engine.renderer()) {
        renderer->setSurfaceSize(width, height);
        if (engine.director().hasView()) {
            engine.director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        }
        return;
    }
    // The host swaps the surface's buffers itself after each frame.
    engine.setRenderer(std::make_unique<engine::gles2::Gles2Renderer>(width, height));
}

}  // namespace tumblekin::jni
