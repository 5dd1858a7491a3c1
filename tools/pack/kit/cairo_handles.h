// Owning handles for the cairo and librsvg objects the generator makes, so that every surface,
// context and pattern is released on every path.
#pragma once

#include <cairo.h>

#include <memory>

namespace tumblekin::pack {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct PatternRelease {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using ContextHandle = std::unique_ptr<cairo_t, ContextRelease>;
using PatternHandle = std::unique_ptr<cairo_pattern_t, PatternRelease>;

// A transparent ARGB32 image of width x height pixels and a context drawing on it.
struct ImageCanvas {
    SurfaceHandle surface;
    ContextHandle context;

    ImageCanvas(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32)
        : surface(cairo_image_surface_create(format, width, height)),
          context(cairo_create(surface.get())) {}
    cairo_t* cr() const { return context.get(); }
    cairo_surface_t* image() const { return surface.get(); }
};

// Saves the context's state and restores it when the scope ends.
class SavedState {
  public:
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace tumblekin::pack
