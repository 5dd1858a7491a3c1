#pragma once
// The page's canvas and its WebGL 1 context (OpenGL ES 2 as a browser offers it), which the
// GLES2 renderer draws into. The canvas fills its 4:3 box in the page (the page's style sheet
// sizes it); its drawing buffer has the box's size in device pixels.
//
// A browser may take the context away (the GPU was reset, too many pages use WebGL) and give it
// back later: while it is lost nothing is drawn; once back, every GL object is made again.

#include <emscripten/html5.h>

#include "engine/math.h"

namespace tumblekin::web {

class WebglCanvas {
  public:
    // The canvas's selector in the page.
    static constexpr const char* kSelector = "#canvas";

    // Makes the context current; false when the browser offers no WebGL.
    bool create();
    bool lost() const { return lost_; }
    // The canvas's box in CSS pixels (what touches are measured in).
    engine::Size cssSize() const;
    // Gives the drawing buffer the box's size in device pixels; returns that size.
    engine::Size fitDrawingBuffer();

  private:
    static EM_BOOL onContextLost(int type, const void* reserved, void* self);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* self);
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    bool lost_ = false;
};

}  // namespace tumblekin::web
