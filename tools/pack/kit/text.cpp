/*
 * Loads a font file through FreeType, wraps it as a cairo font face and draws text as filled and
 * stroked glyph outlines. A failed load throws nothing: the Typeface stays without a face,
 * usable() reports it and label then draws nothing. Measuring and drawing both go through
 * Typeface::use, so widths from labelWidth match what label paints at the same size.
 */
#include "text.h"

#include <cairo-ft.h>

#include <string>

#include "cairo_handles.h"

namespace tumblekin::pack {
namespace {

// cairo tells user data apart by the key's address, so the content does not matter but the object
// must outlive the faces.
const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    // Null tells the destructor that there is no library to close. If only the font file fails to
    // open, library_ stays set and is still released there.
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) {
        return;
    }
    face_ = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    // The FreeType face lives as long as cairo's face: cairo may keep it after we let go.
    if (cairo_font_face_set_user_data(face_, &kFaceKey, face, releaseFace) !=
        CAIRO_STATUS_SUCCESS) {
        // No release callback is attached in this case, so both faces are let go by hand, cairo's
        // first because it refers to the other.
        cairo_font_face_destroy(face_);
        FT_Done_Face(face);
        face_ = nullptr;
    }
}

Typeface::~Typeface() {
    if (face_) {
        cairo_font_face_destroy(face_);
    }
    if (library_) {
        FT_Done_FreeType(library_);
    }
}

void Typeface::use(cairo_t* cr, double size) const {
    cairo_set_font_face(cr, face_);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double labelWidth(cairo_t* cr, const Typeface& font, std::string_view text, double size) {
    SavedState state(cr);
    font.use(cr, size);
    // A string_view need not end in a zero byte, which cairo's text calls require.
    const std::string owned(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, owned.c_str(), &extents);
    return extents.x_advance;
}

void label(cairo_t* cr, const Typeface& font, std::string_view text, Point at,
           const LabelStyle& style) {
    if (!font.usable()) {
        return;
    }
    SavedState state(cr);
    font.use(cr, style.size);
    const std::string owned(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, owned.c_str(), &extents);
    double x = at.x;
    if (style.align == Align::Centre) {
        x -= extents.x_advance / 2;
    } else if (style.align == Align::Right) {
        x -= extents.x_advance;
    }
    // cairo places text by its baseline, so it is moved below at.y to bring the middle of the
    // letters there: 11.2 points at size 32.
    const double y = at.y + style.size * 0.35;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.outlineWidth > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + style.size * 0.08);
        cairo_text_path(cr, owned.c_str());
        setSource(cr, withAlpha(style.outline, 0.35));
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
        // cairo_stroke has emptied the path, so no cairo_new_path is needed, and the line width
        // set above still holds. The fill comes last and covers the inner half of this stroke: of
        // a width of 6, about 3 remain visible.
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, owned.c_str());
        setSource(cr, style.outline);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, owned.c_str());
    setSource(cr, style.fill);
    cairo_fill(cr);
}

}  // namespace tumblekin::pack
