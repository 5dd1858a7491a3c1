// The pack's way of painting a shape: a flat fill with a darker rim at the lower right, one soft
// highlight, a thick outline a darker shade of the fill, and a soft drop shadow under things that
// stand on something. All sizes are design points; blurs follow the context's scale.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "colour.h"
#include "paths.h"

namespace tumblekin::pack {

// The outline width of the style at full size; small pictures use less (outlineFor).
inline constexpr double kOutline = 5.0;

// An outline width that suits a picture (or part) of the given size in points.
double outlineFor(double size);

struct Shading {
    double rim = 0.18;          // how much darker the rim is
    Point rimShift = {-6, -8};  // the lit face is the shape moved by this inside the rim
    std::optional<Rect> gloss;  // the highlight ellipse's box, clipped to the shape
    double glossAlpha = 0.3;
    double outline = kOutline;            // 0: no outline
    std::optional<Colour> outlineColour;  // default darker(base, 0.55)
};

// Fills a shape in the style (rim, highlight, outline).
void fillShaded(cairo_t* cr, const PathFn& path, Colour base, const Shading& shading = {});

// Strokes the current shape with round joins and caps.
void strokeOutline(cairo_t* cr, const PathFn& path, Colour colour, double width);

// A top-to-bottom gradient of colour stops (offset 0..1, colour).
cairo_pattern_t* verticalGradient(double top, double bottom,
                                  const std::vector<std::pair<double, Colour>>& stops);
// Fills a shape with a top-to-bottom gradient.
void fillVertical(cairo_t* cr, const PathFn& path, double top, double bottom,
                  const std::vector<std::pair<double, Colour>>& stops);

struct Shadow {
    Point offset = {0, 6};
    double blur = 8;  // radius in points
    double alpha = 0.3;
    Colour colour = palette::ink;
};

// Paints the blurred silhouette of a shape, moved by the shadow's offset.
void dropShadow(cairo_t* cr, const PathFn& path, const Shadow& shadow = {});

// Paints the blurred silhouette of whatever `draw` paints (its alpha), moved by the offset:
// the shadow of a whole figure.
void silhouetteShadow(cairo_t* cr, const std::function<void(cairo_t*)>& draw,
                      const Shadow& shadow = {});

// Blurs an A8 or ARGB32 image in place, three box passes each way (close to a gaussian).
void boxBlur(cairo_surface_t* image, int radius);

// Clips to a shape for the rest of the enclosing saved state.
void clipTo(cairo_t* cr, const PathFn& path);

}  // namespace tumblekin::pack
