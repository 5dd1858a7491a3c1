#include "jni/surface.h"

#include <EGL/egl.h>

#include "engine/backends/gles2/gles2_renderer.h"
#include "engine/services/log.h"

namespace tumblekin::jni {

void attachSurface(engine::Engine& engine, int width, int height) {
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
