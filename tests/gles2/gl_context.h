#pragma once
// One OpenGL ES 2 context for a whole test program, made with EGL without a display and current
// on the test thread while the tests run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backends/gles2/egl_pbuffer.h"

namespace gles2_testing {

class GlContext : public testing::Environment {
  public:
    void SetUp() override {
        std::string error;
        pbuffer_ = engine::gles2::EglPbuffer::create(64, 64, &error);
        ASSERT_TRUE(pbuffer_) << "no OpenGL ES 2 context: " << error;
    }
    void TearDown() override { pbuffer_.reset(); }
    // The shared context current again (after a test made and dropped its own).
    static void restore() { instance_->pbuffer_->makeCurrent(); }
    GlContext() { instance_ = this; }

  private:
    std::unique_ptr<engine::gles2::EglPbuffer> pbuffer_;
    static inline GlContext* instance_ = nullptr;
};

}  // namespace gles2_testing
