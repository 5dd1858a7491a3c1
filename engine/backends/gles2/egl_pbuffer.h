#pragma once
// An OpenGL ES 2 context with no display at all: Mesa's EGL on the surfaceless platform, a
// pbuffer surface made current on the calling thread. Headless runs, the bench without a window
// and the tests draw through it.

#include <memory>
#include <string>

namespace engine::gles2 {

class EglPbuffer {
  public:
    // A context with a width x height pbuffer, current on this thread; null (with the reason in
    // `error`) when EGL cannot make one.
    static std::unique_ptr<EglPbuffer> create(int width, int height, std::string* error = nullptr);
    // Makes it current on this thread again; false when EGL refuses.
    bool makeCurrent();
    // Releases and destroys the context and its surface.
    ~EglPbuffer();
    EglPbuffer(const EglPbuffer&) = delete;
    EglPbuffer& operator=(const EglPbuffer&) = delete;

  private:
    struct Handles;
    explicit EglPbuffer(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> handles_;
};

}  // namespace engine::gles2
