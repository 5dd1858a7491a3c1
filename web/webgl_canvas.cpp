/*
 * Sets up the canvas's WebGL context, sizes its drawing buffer and follows the context through
 * loss and return. create() registers the two browser callbacks, which share the lost flag with
 * whoever draws.
 */
#include "web/webgl_canvas.h"

#include <algorithm>
#include <cmath>

#include "Classes/shell/start_entry.h"
#include "engine/engine.h"
#include "engine/services/log.h"

namespace tumblekin::web {

bool WebglCanvas::create() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;  // an opaque surface, as a phone's is
    // With no depth or stencil buffer on the canvas, draw order alone decides what ends up on top.
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    context_ = emscripten_webgl_create_context(kSelector, &attributes);
    // Zero or a negative handle means failure; leaving here registers no callbacks.
    if (context_ <= 0)
        return false;
    emscripten_webgl_make_context_current(context_);
    // The browser side keeps this raw pointer, so the object must neither move nor die while the
    // callbacks are registered.
    emscripten_set_webglcontextlost_callback(kSelector, this, EM_FALSE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kSelector, this, EM_FALSE, onContextRestored);
    return true;
}

engine::Size WebglCanvas::cssSize() const {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kSelector, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Size WebglCanvas::fitDrawingBuffer() {
    engine::Size css = cssSize();
    double ratio = emscripten_get_device_pixel_ratio();
    // Rounds to the nearest device pixel: 333.5 CSS pixels at ratio 3 give 1000.5, so 1001. A
    // collapsed box of width 0 still gets 1.
    int w = std::max(1, static_cast<int>(std::lround(css.width * ratio)));
    int h = std::max(1, static_cast<int>(std::lround(css.height * ratio)));
    emscripten_set_canvas_element_size(kSelector, w, h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

EM_BOOL WebglCanvas::onContextLost(int, const void*, void* self) {
    static_cast<WebglCanvas*>(self)->lost_ = true;
    engine::log("The browser took the WebGL context away; drawing waits until it is back");
    return EM_TRUE;  // asks the browser to give it back
}

EM_BOOL WebglCanvas::onContextRestored(int, const void*, void* self) {
    auto* canvas = static_cast<WebglCanvas*>(self);
    canvas->lost_ = false;
    // The same context object comes back empty: the start entry's second call makes every
    // texture and program again, and the running scene carries on.
    if (engine::hasCurrent()) {
        // Measured afresh, since the box may have changed during the loss. These are CSS pixels
        // with the fraction cut off, so 640.8 becomes 640.
        engine::Size css = canvas->cssSize();
        startEntry(static_cast<int>(css.width), static_cast<int>(css.height));
    }
    return EM_TRUE;
}

}  // namespace tumblekin::web
