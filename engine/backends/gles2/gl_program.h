#pragma once
// The one shader program of the GLES2 renderer: vertices in target pixels with a texture
// coordinate and a colour; the fragment is the texture's colour times the vertex colour.

#include <GLES2/gl2.h>

namespace engine::gles2 {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links on first use in a context; false (with one log line) when it cannot.
    bool ready();
    // Makes it current for a target of width x height pixels.
    void use(int targetWidth, int targetHeight);
    // The context is gone: the program died with it, so it is forgotten, not deleted.
    void forget() { program_ = 0; }

    GLint positionAttribute() const { return position_; }
    GLint uvAttribute() const { return uv_; }
    GLint colorAttribute() const { return color_; }

  private:
    GLuint program_ = 0;
    bool failed_ = false;
    GLint position_ = -1, uv_ = -1, color_ = -1;
    GLint targetUniform_ = -1, textureUniform_ = -1;
};

}  // namespace engine::gles2
