// The drawing helpers the sports family's files share.
#include "kit/colour.h"
#include "kit/paths.h"
#include "sports_parts.h"

namespace tumblekin::pack {

Shading shaded(double outline, Point rimShift, std::optional<Rect> gloss, double glossAlpha,
               double rim, std::optional<Colour> outlineColour) {
    // Starts from a default Shading; an empty gloss or outline colour is passed on as empty.
    Shading shading;
    shading.outline = outline;
    shading.rimShift = rimShift;
    shading.gloss = gloss;
    shading.glossAlpha = glossAlpha;
    shading.rim = rim;
    shading.outlineColour = outlineColour;
    return shading;
}

// Strokes the current path twice, wide and then narrow, so the outline shows on both sides: width
// 6 with outline 2 strokes 10, then 6. The path is kept for a further stroke such as a highlight,
// so callers clear it before starting another shape; line width, caps, joins and source stay
// changed.
void tube(cairo_t* cr, double width, Colour colour, double outline,
          std::optional<Colour> outlineColour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width + 2 * outline);
    setSource(cr, outlineColour.value_or(darker(colour, 0.55)));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setSource(cr, colour);
    cairo_stroke_preserve(cr);
}

void cartoonEye(cairo_t* cr, Point centre, double radiusX, double radiusY, Point look, double pupil,
                Colour rim) {
    cairo_new_path(cr);
    ellipse(cr, centre, radiusX, radiusY);
    setSource(cr, palette::white);
    cairo_fill_preserve(cr);
    setSource(cr, rim);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The look is an offset from the eye's centre and is not clamped to the white.
    const Point at{centre.x + look.x, centre.y + look.y};
    cairo_new_path(cr);
    ellipse(cr, at, pupil, pupil * 1.15);
    setSource(cr, palette::ink);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The glint sits up and left: a pupil of 10 puts it 3.5 left and 4.5 up, radius 3.8.
    circle(cr, {at.x - pupil * 0.35, at.y - pupil * 0.45}, pupil * 0.38);
    setSource(cr, palette::white);
    cairo_fill(cr);
}

}  // namespace tumblekin::pack
