/*
 * Collects triangle fans and draws neighbours with the same texture and blend mode in one call.
 * begin() names the program and empties the batch, addFan() turns fans into indexed triangles, and
 * flush() uploads and draws them. The caller must flush after the last fan, as that run is still
 * waiting. flush() reads the program's attribute locations but does not make it current, so
 * GlProgram::use() has to come first.
 */
#include "engine/backends/gles2/triangle_batch.h"

#include <cstddef>

namespace engine::gles2 {

TriangleBatch::~TriangleBatch() {
    if (vertexBuffer_ != 0)
        glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_ != 0)
        glDeleteBuffers(1, &indexBuffer_);
}

void TriangleBatch::begin(GlProgram& program) {
    program_ = &program;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
}

void TriangleBatch::addFan(GLuint texture, BlendMode blend, std::span<const TexturedVertex> fan) {
    // Fewer than three points make no triangle, and a fan above the limit would not fit even an
    // empty batch; both are dropped.
    if (fan.size() < 3 || fan.size() > kMaxVertices)
        return;
    if (!vertices_.empty() &&
        (texture != texture_ || blend != blend_ || vertices_.size() + fan.size() > kMaxVertices)) {
        // This must come before texture_ and blend_ change, as the waiting vertices belong to the
        // old pair.
        flush();
    }
    texture_ = texture;
    blend_ = blend;
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    for (const TexturedVertex& v : fan) {
        vertices_.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g,
                             v.color.b, v.color.a});
    }
    // Each triangle joins the fan's first vertex to two neighbours. A quad added after 4 vertices
    // has base 4 and gives (4, 5, 6) and (4, 6, 7).
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        indices_.insert(indices_.end(), {base, static_cast<std::uint16_t>(base + i),
                                         static_cast<std::uint16_t>(base + i + 1)});
    }
}

void TriangleBatch::ensureBuffers() {
    if (vertexBuffer_ == 0)
        glGenBuffers(1, &vertexBuffer_);
    if (indexBuffer_ == 0)
        glGenBuffers(1, &indexBuffer_);
}

void TriangleBatch::applyBlend(BlendMode blend) {
    // Alpha is kept as "over" in every mode but alpha blending, as SDL's modes do.
    switch (blend) {
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Add:
            // Adds the colour scaled by its alpha; the target's own alpha stays as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            // The source colour times the target's; the source alpha plays no part, and the
            // target's alpha stays.
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

void TriangleBatch::flush() {
    if (vertices_.empty() || program_ == nullptr)
        return;
    ensureBuffers();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);

    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // While a buffer is bound to GL_ARRAY_BUFFER, GL reads the pointer argument as a byte offset
    // into it.
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    const auto position = static_cast<GLuint>(program_->positionAttribute());
    const auto uv = static_cast<GLuint>(program_->uvAttribute());
    const auto color = static_cast<GLuint>(program_->colorAttribute());
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
    glEnableVertexAttribArray(uv);
    glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
    glEnableVertexAttribArray(color);
    // GL_TRUE scales the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, r)));

    glActiveTexture(GL_TEXTURE0);
    // Uploads made while fans were being collected change the bound texture, so the batch's own is
    // bound just before drawing.
    glBindTexture(GL_TEXTURE_2D, texture_);
    applyBlend(blend_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine::gles2
