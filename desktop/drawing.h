#pragma once
// What the desktop program draws with: SDL's own renderer (the default) or the GLES2 renderer a
// phone uses, in a window (SDL makes an OpenGL ES 2 context over Mesa) or without a display
// (SDL's software surface, or an EGL pbuffer).

#include <memory>
#include <string>

#include <SDL.h>

#include "desktop/options.h"
#include "engine/render/renderer.h"

namespace tumblekin::desktop {

// A renderer and what it draws into. The renderer goes to the engine; the rest (a GL context)
// must outlive it, so keep the Drawing alive until the engine is gone.
struct Drawing {
    std::unique_ptr<engine::Renderer> renderer;
    std::shared_ptr<void> context;  // the GL context or pbuffer, when there is one
    std::string name;               // the backend's own name ("opengl", "llvmpipe", ...)
};

// The window flags a window needs for the renderer (call before SDL_CreateWindow).
Uint32 windowFlagsFor(RendererKind kind);
// Draws into the window; no renderer (with the reason in `error`) when it cannot.
Drawing drawingForWindow(SDL_Window* window, RendererKind kind, bool vsync, std::string* error);
// Draws into a width x height target that needs no display.
Drawing drawingOffscreen(RendererKind kind, int width, int height, std::string* error);

}  // namespace tumblekin::desktop
