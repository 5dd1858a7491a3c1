/*
 * Builds the shader pair that draws textured, tinted triangles and keeps the locations that vertex
 * data and uniforms are bound to. ready() must succeed before use(), since it creates the program
 * and looks up the locations that use() and the getters rely on. Success and failure are both
 * remembered, so calling ready() for each frame costs a test or two. After forget() on a built
 * program, the next ready() builds it anew in the context then current.
 */
#include "engine/backends/gles2/gl_program.h"

#include <string>
#include <vector>

#include "engine/services/log.h"

namespace engine::gles2 {

namespace {

// Target pixels (origin top left, y down) to clip space (y up).
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec2 u_target;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.x / u_target.x * 2.0 - 1.0,
                       1.0 - a_position.y / u_target.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// GL counts the closing zero in the length and reports 0 when there is no log. The buffer holds at
// least one zeroed char, so an object without a log gives an empty string.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        warn("gles2: cannot compile a shader: %s", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_ != 0)
        glDeleteProgram(program_);
}

bool GlProgram::ready() {
    if (program_ != 0)
        return true;
    if (failed_)
        return false;
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    GLuint program = vertex && fragment ? glCreateProgram() : 0;
    if (program != 0) {
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            warn("gles2: cannot link the shader program: %s", infoLog(program, true).c_str());
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Shaders attached to a living program are only marked here and go when it is deleted.
    // Deleting 0 is ignored, so a failed compile needs no test.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (program == 0) {
        failed_ = true;  // the same sources fail the same way: no log line every frame
        return false;
    }
    program_ = program;
    position_ = glGetAttribLocation(program, "a_position");
    uv_ = glGetAttribLocation(program, "a_uv");
    color_ = glGetAttribLocation(program, "a_color");
    targetUniform_ = glGetUniformLocation(program, "u_target");
    textureUniform_ = glGetUniformLocation(program, "u_texture");
    return true;
}

// Uniforms go to the current program, so glUseProgram comes first. With a target 800 wide, x = 200
// becomes 200 / 800 * 2 - 1 = -0.5.
void GlProgram::use(int targetWidth, int targetHeight) {
    glUseProgram(program_);
    glUniform2f(targetUniform_, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    // Unit 0 matches the GL_TEXTURE0 that the batch binds its texture to.
    glUniform1i(textureUniform_, 0);
}

}  // namespace engine::gles2
