/*
 * Sets up an off-screen OpenGL ES 2 context through EGL and tears it down again. `create` goes
 * through display, configuration, context and surface in that order, since each step needs the
 * ones before it, and makes the result current. The handles move into the object before the last
 * checks, so its destructor cleans up if one of them fails.
 */
#include "engine/backends/gles2/egl_pbuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine::gles2 {

// The EGL_NO_ values mark what has not been made; the destructor tests surface and context against
// them.
struct EglPbuffer::Handles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
};

namespace {

// Call it straight after the failing EGL call: `eglGetError` reports on the thread's latest call
// only. `nothing` is handed back so that a caller can report and return in one statement.
template <class T>
T fail(std::string* error, const char* what, T nothing) {
    if (error != nullptr)
        *error = std::string(what) + " (EGL error " + std::to_string(eglGetError()) + ")";
    return nothing;
}

// The surfaceless display where Mesa offers it, else the default one.
EGLDisplay openDisplay() {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay != nullptr)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Covers both a missing entry point and a platform call that yields no display.
    if (display == EGL_NO_DISPLAY)
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return display;
}

}  // namespace

std::unique_ptr<EglPbuffer> EglPbuffer::create(int width, int height, std::string* error) {
    auto h = std::make_unique<Handles>();
    h->display = openDisplay();
    if (h->display == EGL_NO_DISPLAY || !eglInitialize(h->display, nullptr, nullptr))
        return fail(error, "no EGL display", nullptr);
    // Name and value pairs closed by EGL_NONE; the colour sizes are minimums, not exact demands.
    const EGLint configWanted[] = {EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES2_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_GREEN_SIZE,
                                   8,
                                   EGL_BLUE_SIZE,
                                   8,
                                   EGL_ALPHA_SIZE,
                                   8,
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // Finding no match is not an EGL error, so `found` has to be tested too.
    if (!eglChooseConfig(h->display, configWanted, &config, 1, &found) || found == 0)
        return fail(error, "no EGL configuration for OpenGL ES 2 pbuffers", nullptr);
    // The API binding belongs to the thread and decides what kind of context `eglCreateContext`
    // makes.
    eglBindAPI(EGL_OPENGL_ES_API);
    // Without the version attribute EGL would make an ES 1 context.
    const EGLint contextWanted[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    h->context = eglCreateContext(h->display, config, EGL_NO_CONTEXT, contextWanted);
    if (h->context == EGL_NO_CONTEXT)
        return fail(error, "cannot make an OpenGL ES 2 context", nullptr);
    const EGLint surfaceWanted[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    h->surface = eglCreatePbufferSurface(h->display, config, surfaceWanted);
    // From here the destructor owns the clean-up, so the surface is checked only afterwards; `h`
    // is empty now, hence `m`.
    std::unique_ptr<EglPbuffer> made(new EglPbuffer(std::move(h)));
    Handles& m = *made->handles_;
    if (m.surface == EGL_NO_SURFACE)
        return fail(error, "cannot make a pbuffer surface", nullptr);
    if (!eglMakeCurrent(m.display, m.surface, m.surface, m.context))
        return fail(error, "cannot make the context current", nullptr);
    return made;
}

EglPbuffer::EglPbuffer(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Needed when another context has become current on this thread in the meantime.
bool EglPbuffer::makeCurrent() {
    const Handles& h = *handles_;
    return eglMakeCurrent(h.display, h.surface, h.surface, h.context) == EGL_TRUE;
}

EglPbuffer::~EglPbuffer() {
    Handles& h = *handles_;
    // The display stays initialised: it is shared by every context of the process.
    if (eglGetCurrentContext() == h.context)
        eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Unbinding came first because EGL puts off destroying a surface or context while it is
    // current.
    if (h.surface != EGL_NO_SURFACE)
        eglDestroySurface(h.display, h.surface);
    if (h.context != EGL_NO_CONTEXT)
        eglDestroyContext(h.display, h.context);
}

}  // namespace engine::gles2
