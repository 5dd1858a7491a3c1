#pragma once
// The host's rendering surface: each nativeInit hands over a surface whose OpenGL ES 2 context is
// current on the game thread. The first one gets the GLES2 renderer; a later one (a new context)
// gets the new size, and the start entry then drops every GL object of the old context. Each
// surface also sets the pictures' scale: 2x once its pixels stretch the canvas past 1.25 a point.

#include "engine/engine.h"

namespace tumblekin::jni {

// Attaches the renderer for the current context, or says once that nothing is drawn when the
// host made no context current.
void attachSurface(engine::Engine& engine, int width, int height);

}  // namespace tumblekin::jni
