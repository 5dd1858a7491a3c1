#pragma once
// The engine's renderer on OpenGL ES 2.0: it draws into whatever GLES2 context is current on the
// game thread (a phone's GLSurfaceView, an SDL window's GL context, an EGL pbuffer). The design
// canvas is stretched by exact fit, x and y independently, to the surface or to the canvas box
// the host gives (black bars beside it).
//
// Every draw command becomes textured triangles; consecutive commands with the same texture and
// blend mode go out as one draw call from one vertex buffer. Captures draw into a framebuffer
// object and read it back with glReadPixels. Pictures are decoded with libpng and texts drawn
// with FreeType.
//
// When the context is lost (the host made a new surface), invalidate() forgets every GL object
// without deleting it through the dead context; each is made again when next needed. The
// renderer must be destroyed while its context (if still alive) is current.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/backends/gles2/freetype_text.h"
#include "engine/backends/gles2/gl_program.h"
#include "engine/backends/gles2/gles2_texture_store.h"
#include "engine/backends/gles2/triangle_batch.h"
#include "engine/render/renderer.h"

namespace engine::gles2 {

struct Gles2Settings {
    // Shows each drawn frame (swaps buffers); empty when the host swaps itself.
    std::function<void()> present;
    // Pictures drawn larger or smaller than they are are filtered (false: the nearest pixel).
    bool smooth = true;
};

class Gles2Renderer : public Renderer {
  public:
    // Draws into the current context's default framebuffer of width x height pixels.
    Gles2Renderer(int width, int height, Gles2Settings settings = {});
    ~Gles2Renderer() override;

    void renderFrame(const DrawList& list, Size canvas) override;
    std::optional<Image> renderToImage(const DrawList& list, Size canvas, int width,
                                       int height) override;
    bool savePng(const Image& image, const std::filesystem::path& path) override;
    std::optional<Size> measureText(const std::vector<TextLine>& lines, float size) override;
    void invalidate() override;
    void setSurfaceSize(int width, int height) override;
    void finish() override;

    // The draw calls of the last frame or capture.
    int lastDrawCalls() const { return lastDrawCalls_; }
    // The GL renderer's own name ("llvmpipe", "Adreno ...").
    std::string backendName() const;

  private:
    struct TextTexture {
        GLuint texture = 0;
        int width = 0, height = 0;
    };
    // A part of the bound framebuffer, as glViewport takes it (origin bottom left).
    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Clears the bound framebuffer and draws the list into the box; each command's fans go to
    // the batch.
    bool drawList(const DrawList& list, Size canvas, const Viewport& box);
    void draw(const SpriteDraw& sprite, const Affine& view);
    void draw(const ProgressDraw& progress, const Affine& view);
    void draw(const TextDraw& text, const Affine& view);
    void draw(const ParticlesDraw& particles, const Affine& view);
    const TextTexture* textTexture(const TextDraw& text);
    void dropTextTextures(bool contextAlive);

    int width_, height_;
    std::function<void()> present_;
    bool smooth_;
    GlProgram program_;
    TriangleBatch batch_;
    Gles2TextureStore textures_;
    FreetypeText fonts_;
    std::map<std::pair<std::string, int>, TextTexture> texts_;  // by runs and size
    int lastDrawCalls_ = 0;
};

}  // namespace engine::gles2
