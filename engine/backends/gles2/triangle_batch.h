#pragma once
// Collects the fans of consecutive draw commands that share a texture and a blend mode, and
// draws them with one call from one vertex buffer. A change of texture or blend mode, a full
// buffer or the end of the frame sends what is collected.

#include <GLES2/gl2.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/backends/gles2/gl_program.h"
#include "engine/render/blend_mode.h"
#include "engine/render/textured_mesh.h"

namespace engine::gles2 {

class TriangleBatch {
  public:
    TriangleBatch() = default;
    ~TriangleBatch();
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;

    // Starts a frame with the program in use; the draw call count starts again from 0.
    void begin(GlProgram& program);
    // Adds a convex fan (three vertices or more) drawn with the texture and blend mode.
    void addFan(GLuint texture, BlendMode blend, std::span<const TexturedVertex> fan);
    // Draws what is collected.
    void flush();
    // The draw calls sent since begin().
    int drawCalls() const { return drawCalls_; }
    // The context is gone: its buffers died with it.
    void forget() { vertexBuffer_ = indexBuffer_ = 0; }

  private:
    // Indices are 16 bits in GLES2.
    static constexpr std::size_t kMaxVertices = 65535;

    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    void ensureBuffers();
    void applyBlend(BlendMode blend);

    GlProgram* program_ = nullptr;
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    GLuint texture_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
    int drawCalls_ = 0;
};

}  // namespace engine::gles2
