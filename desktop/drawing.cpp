#include "desktop/drawing.h"

#include "engine/backends/gles2/egl_pbuffer.h"
#include "engine/backends/gles2/gles2_renderer.h"
#include "engine/backends/sdl/sdl_renderer.h"

namespace tumblekin::desktop {

namespace {

Drawing sdlDrawing(std::unique_ptr<engine::sdl::SdlRenderer> renderer) {
    Drawing d;
    if (renderer) {
        d.name = renderer->backendName();
        d.renderer = std::move(renderer);
    }
    return d;
}

Drawing gles2Drawing(int width, int height, std::function<void()> present,
                     std::shared_ptr<void> context) {
    engine::gles2::Gles2Settings settings;
    settings.present = std::move(present);
    auto renderer = std::make_unique<engine::gles2::Gles2Renderer>(width, height, settings);
    Drawing d;
    d.name = renderer->backendName();
    d.renderer = std::move(renderer);
    d.context = std::move(context);
    return d;
}

}  // namespace

Uint32 windowFlagsFor(RendererKind kind) {
    if (kind != RendererKind::Gles2)
        return 0;
    // An OpenGL ES 2.0 context, as on a phone (on X11 through GLX, whose software buffer swap
    // is cheaper than EGL's).
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws in painter's order and tests neither depth nor stencil, so the window
    // has no buffers for them (by default it would get a depth buffer as large as the picture).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    return SDL_WINDOW_OPENGL;
}

Drawing drawingForWindow(SDL_Window* window, RendererKind kind, bool vsync, std::string* error) {
    if (kind == RendererKind::Sdl)
        return sdlDrawing(engine::sdl::SdlRenderer::forWindow(window, vsync, error));
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (gl == nullptr) {
        if (error)
            *error = std::string("cannot make an OpenGL ES 2 context: ") + SDL_GetError();
        return {};
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    std::shared_ptr<void> context(gl, [](void* c) { SDL_GL_DeleteContext(c); });
    return gles2Drawing(
        w, h, [window] { SDL_GL_SwapWindow(window); }, std::move(context));
}

Drawing drawingOffscreen(RendererKind kind, int width, int height, std::string* error) {
    if (kind == RendererKind::Sdl)
        return sdlDrawing(engine::sdl::SdlRenderer::offscreen(width, height, error));
    std::shared_ptr<engine::gles2::EglPbuffer> pbuffer =
        engine::gles2::EglPbuffer::create(width, height, error);
    if (!pbuffer)
        return {};
    return gles2Drawing(width, height, nullptr, std::move(pbuffer));
}

}  // namespace tumblekin::desktop
