/*
 * Loads emoji SVGs on first request and paints them plain, with a shadow or as stickers. The book
 * keeps each load result, failures included, so a name is read from disk at most once per book.
 * Both effects check the name first, then render the emoji to an image in device pixels, derive a
 * blurred or widened silhouette from its alpha, and paint that under the emoji. The effect layers
 * are placed under an identity matrix, so their offsets are multiplied by the device scale by
 * hand.
 */
#include "emoji.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <numbers>

#include "cairo_handles.h"
#include "colour.h"
#include "device.h"
#include "paint.h"

namespace tumblekin::pack {

EmojiBook::EmojiBook(std::filesystem::path folder) : folder_(std::move(folder)) {}

EmojiBook::~EmojiBook() {
    for (auto& [name, handle] : handles_) {
        // Failed loads are stored as null and own nothing to release.
        if (handle) {
            g_object_unref(handle);
        }
    }
}

// The returned pointer is borrowed: the book holds the only reference taken here and drops it in
// its destructor.
RsvgHandle* EmojiBook::handle(std::string_view name) {
    const auto found = handles_.find(name);
    if (found != handles_.end()) {
        return found->second;
    }
    const std::filesystem::path file = folder_ / (std::string(name) + ".svg");
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (error) {
        g_error_free(error);
        handle = nullptr;
    }
    // A null is stored as well, so a missing file is not tried again on the next call.
    handles_.emplace(std::string(name), handle);
    return handle;
}

bool EmojiBook::has(std::string_view name) {
    return handle(name) != nullptr;
}

bool EmojiBook::draw(cairo_t* cr, std::string_view name, Point centre, double size) {
    RsvgHandle* svg = handle(name);
    if (!svg) {
        return false;
    }
    const RsvgRectangle viewport{centre.x - size / 2, centre.y - size / 2, size, size};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
    if (error) {
        g_error_free(error);
    }
    // The shadow and sticker rasters are rendered through this method too, so their names are
    // recorded as well.
    used_.insert(std::string(name));
    return drawn;
}

namespace {

// The emoji alone on a device-pixel image of the context's current transform, covering the
// square it is drawn in plus `pad` points; returns the image and its device origin.
struct Raster {
    SurfaceHandle image;
    int left = 0, top = 0;
};

Raster rasterise(cairo_t* cr, EmojiBook& book, std::string_view name, Point centre, double size,
                 double pad) {
    const Rect bounds = deviceBounds(
        cr, {centre.x - size / 2 - pad, centre.y - size / 2 - pad, size + 2 * pad, size + 2 * pad});
    Raster raster;
    // The box is widened outwards to whole pixels: edges at 10.4 and 20.2 give left 10 and width
    // 21 - 10 = 11.
    raster.left = static_cast<int>(std::floor(bounds.x));
    raster.top = static_cast<int>(std::floor(bounds.y));
    const int width = static_cast<int>(std::ceil(bounds.right())) - raster.left;
    const int height = static_cast<int>(std::ceil(bounds.bottom())) - raster.top;
    ImageCanvas canvas(std::max(1, width), std::max(1, height));
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // Shifting only the translation puts device pixel (left, top) at image pixel (0, 0) and keeps
    // scale, rotation and subpixel position, so the raster lines up with a direct drawing.
    matrix.x0 -= raster.left;
    matrix.y0 -= raster.top;
    cairo_set_matrix(canvas.cr(), &matrix);
    book.draw(canvas.cr(), name, centre, size);
    cairo_surface_flush(canvas.image());
    // The canvas drops its own reference on return; this extra one keeps the image alive for the
    // caller.
    raster.image.reset(cairo_surface_reference(canvas.image()));
    return raster;
}

// Paints `colour` through the raster's alpha, moved by (dx, dy) device pixels.
void maskAt(cairo_t* cr, const Raster& raster, Colour colour, double dx, double dy) {
    setSource(cr, colour);
    cairo_mask_surface(cr, raster.image.get(), raster.left + dx, raster.top + dy);
}

}  // namespace

bool emoji(cairo_t* cr, EmojiBook& book, std::string_view name, Point centre, double size,
           bool shadow) {
    if (!book.has(name)) {
        return false;
    }
    if (shadow) {
        SavedState state(cr);
        const double scale = deviceScale(cr);
        // The padding must hold the blur's spread. At size 100 and scale 1 the radius is 3, three
        // passes spread it 9 pixels, and the padding is 15.
        Raster raster = rasterise(cr, book, name, centre, size, size * 0.15);
        boxBlur(raster.image.get(),
                std::max(1, static_cast<int>(std::lround(size * 0.03 * scale))));
        // The raster is already in device pixels, so the user transform must not apply again. The
        // saved state brings it back before the emoji itself is drawn.
        cairo_identity_matrix(cr);
        maskAt(cr, raster, withAlpha(palette::ink, 0.28), 0, size * 0.05 * scale);
    }
    return book.draw(cr, name, centre, size);
}

bool sticker(cairo_t* cr, EmojiBook& book, std::string_view name, Point centre, double size,
             const StickerStyle& style) {
    if (!book.has(name)) {
        return false;
    }
    SavedState state(cr);
    const double scale = deviceScale(cr);
    // Three border widths leave room for the border and its blur: with the default 5 points, 5 for
    // the border plus about 6 for the blur fit in 15.
    const Raster raster = rasterise(cr, book, name, centre, size, style.border * 3);
    const int width = cairo_image_surface_get_width(raster.image.get());
    const int height = cairo_image_surface_get_height(raster.image.get());
    // The die-cut: the emoji's silhouette stamped around two rings of directions.
    ImageCanvas border(width, height);
    constexpr int kDirections = 24;
    const double reach = style.border * scale;
    // The inner ring at half the reach fills gaps that thin shapes would leave between the outer
    // stamps and the emoji.
    for (const double ring : {reach, reach * 0.5}) {
        for (int i = 0; i < kDirections; ++i) {
            const double angle = 2 * std::numbers::pi * i / kDirections;
            cairo_set_source_rgba(border.cr(), 1, 1, 1, 1);
            cairo_mask_surface(border.cr(), raster.image.get(), ring * std::cos(angle),
                               ring * std::sin(angle));
        }
    }
    cairo_surface_flush(border.image());
    cairo_identity_matrix(cr);
    if (style.shadow) {
        // The blur works in place, so it runs on a copy; the sharp border is still needed below.
        ImageCanvas soft(width, height);
        cairo_set_source_surface(soft.cr(), border.image(), 0, 0);
        cairo_paint(soft.cr());
        cairo_surface_flush(soft.image());
        boxBlur(soft.image(), std::max(1, static_cast<int>(std::lround(2 * scale))));
        setSource(cr, withAlpha(palette::ink, style.shadowAlpha));
        cairo_mask_surface(cr, soft.image(), raster.left, raster.top + 3 * scale);
    }
    cairo_set_source_surface(cr, border.image(), raster.left, raster.top);
    cairo_paint(cr);
    cairo_set_source_surface(cr, raster.image.get(), raster.left, raster.top);
    cairo_paint(cr);
    return true;
}

}  // namespace tumblekin::pack
