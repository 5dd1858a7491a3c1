// The JVM test's stand-in for a phone's GLSurfaceView: an OpenGL ES 2 context with a pbuffer,
// made current on the test's thread before nativeInit, and the pixels of what was drawn.

#include <jni.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/gles2/egl_pbuffer.h"

namespace {

std::unique_ptr<engine::gles2::EglPbuffer>& surface() {
    static std::unique_ptr<engine::gles2::EglPbuffer> current;
    return current;
}

}  // namespace

extern "C" {

// Drops the surface there is (its context dies with it) and makes a new one current.
JNIEXPORT jboolean JNICALL Java_com_orvanta_tumblekin_EglSurface_create(JNIEnv*, jclass, jint width,
                                                                        jint height) {
    surface().reset();
    std::string error;
    surface() = engine::gles2::EglPbuffer::create(width, height, &error);
    if (!surface())
        std::fprintf(stderr, "EglSurface: %s\n", error.c_str());
    return surface() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_orvanta_tumblekin_EglSurface_destroy(JNIEnv*, jclass) {
    surface().reset();
}

// The surface's pixels as RGBA bytes, rows from the top.
JNIEXPORT jbyteArray JNICALL Java_com_orvanta_tumblekin_EglSurface_read(JNIEnv* env, jclass,
                                                                        jint width, jint height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<jbyte> bottomUp(row * height), topDown(row * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (jint y = 0; y < height; ++y) {
        std::copy_n(&bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row,
                    &topDown[static_cast<std::size_t>(y) * row]);
    }
    jbyteArray out = env->NewByteArray(static_cast<jsize>(topDown.size()));
    env->SetByteArrayRegion(out, 0, static_cast<jsize>(topDown.size()), topDown.data());
    return out;
}

}  // extern "C"
