/*
 * Paints shapes in layers and makes their soft shadows. A shape arrives as a function that adds
 * its path, and it is called again for each layer because clipping, filling and stroking consume
 * the path; it must therefore give the same shape each time. The fills work in the caller's user
 * space, while the shadows render a silhouette to an image in device pixels, blur its alpha with
 * boxBlur and paint the shadow colour through it under an identity matrix. Saved states keep
 * clips, matrices and sources from leaking to the caller.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cairo_handles.h"
#include "device.h"

namespace tumblekin::pack {

double outlineFor(double size) {
    // For example, size 120 gives 3; sizes up to 80 give 2, and sizes from 200 give 5.
    return std::clamp(size / 40.0, 2.0, kOutline);
}

void fillShaded(cairo_t* cr, const PathFn& path, Colour base, const Shading& shading) {
    {
        SavedState state(cr);
        cairo_new_path(cr);
        path(cr);
        // The whole shape is first filled with the rim colour. The base colour then covers it
        // shifted and clipped to the shape, so with the default shift the rim shows at the lower
        // right.
        setSource(cr, darker(base, shading.rim));
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // The clip stays where it was set; the translation only affects the path added after it.
        cairo_translate(cr, shading.rimShift.x, shading.rimShift.y);
        path(cr);
        setSource(cr, base);
        cairo_fill(cr);
    }
    if (shading.gloss) {
        // The first clip ended with its block, so the highlight needs its own, at the unshifted
        // position.
        SavedState state(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        const Rect& g = *shading.gloss;
        ellipse(cr, {g.centreX(), g.centreY()}, g.width / 2, g.height / 2);
        cairo_set_source_rgba(cr, 1, 1, 1, shading.glossAlpha);
        cairo_fill(cr);
    }
    if (shading.outline > 0) {
        // The outline comes last and outside the clips, because half its width lies beyond the
        // shape's edge and would be cut off.
        strokeOutline(cr, path, shading.outlineColour.value_or(darker(base, 0.55)),
                      shading.outline);
    }
}

void strokeOutline(cairo_t* cr, const PathFn& path, Colour colour, double width) {
    SavedState state(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, colour);
    cairo_stroke(cr);
}

// The caller owns the returned pattern and must destroy it, as fillVertical does through its
// handle.
cairo_pattern_t* verticalGradient(double top, double bottom,
                                  const std::vector<std::pair<double, Colour>>& stops) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    for (const auto& [offset, colour] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, offset, colour.r, colour.g, colour.b, colour.a);
    }
    return gradient;
}

void fillVertical(cairo_t* cr, const PathFn& path, double top, double bottom,
                  const std::vector<std::pair<double, Colour>>& stops) {
    SavedState state(cr);
    const PatternHandle gradient(verticalGradient(top, bottom, stops));
    cairo_new_path(cr);
    path(cr);
    // Cairo takes its own reference to the source, so the handle may release the pattern at the
    // end of the scope.
    cairo_set_source(cr, gradient.get());
    cairo_fill(cr);
}

namespace {

// One box pass along rows (or columns) of 8-bit samples, `step` bytes apart within a line.
void boxPass(std::uint8_t* data, int lines, int length, int lineStride, int step, int radius,
             std::vector<std::uint32_t>& buffer) {
    // The line is copied first, since results are written over samples that later windows still
    // need.
    buffer.resize(static_cast<std::size_t>(length));
    const std::uint32_t window = static_cast<std::uint32_t>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        std::uint8_t* p = data + static_cast<std::ptrdiff_t>(line) * lineStride;
        for (int i = 0; i < length; ++i) {
            buffer[static_cast<std::size_t>(i)] = p[static_cast<std::ptrdiff_t>(i) * step];
        }
        // Samples beyond the ends count as zero while the divisor stays the full window, so edges
        // fade out: with radius 1, the samples 90, 90, 90 become 60, 90, 60.
        std::uint32_t sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            if (i >= 0 && i < length) {
                sum += buffer[static_cast<std::size_t>(i)];
            }
        }
        for (int i = 0; i < length; ++i) {
            p[static_cast<std::ptrdiff_t>(i) * step] =
                static_cast<std::uint8_t>((sum + window / 2) / window);
            // The window slides by one sample in and one out, so the cost per sample does not grow
            // with the radius.
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0) {
                sum -= buffer[static_cast<std::size_t>(leaving)];
            }
            if (entering < length) {
                sum += buffer[static_cast<std::size_t>(entering)];
            }
        }
    }
}

}  // namespace

void boxBlur(cairo_surface_t* image, int radius) {
    if (radius < 1) {
        return;
    }
    // Cairo requires a flush before direct pixel access and a dirty mark after it, or pending
    // drawing and cached copies could disagree with the data.
    cairo_surface_flush(image);
    std::uint8_t* data = cairo_image_surface_get_data(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Any format other than A8 is handled as four bytes per pixel.
    const int channels = cairo_image_surface_get_format(image) == CAIRO_FORMAT_A8 ? 1 : 4;
    std::vector<std::uint32_t> buffer;
    for (int pass = 0; pass < 3; ++pass) {
        for (int c = 0; c < channels; ++c) {
            // Rows step by pixel and columns by stride; swapping the two strides turns the same
            // pass on its side. ARGB32 is premultiplied and all channels round alike, so no colour
            // channel ends up above its alpha.
            boxPass(data + c, height, width, stride, channels, radius, buffer);
            boxPass(data + c, width, height, channels, stride, radius, buffer);
        }
    }
    cairo_surface_mark_dirty(image);
}

// No state is saved here, so the caller must hold one. The new clip intersects the present one and
// can only shrink it.
void clipTo(cairo_t* cr, const PathFn& path) {
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
}

void silhouetteShadow(cairo_t* cr, const std::function<void(cairo_t*)>& draw,
                      const Shadow& shadow) {
    SavedState state(cr);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The scale has to be read before the matrix is reset to identity.
    const double scale = deviceScale(cr);
    cairo_identity_matrix(cr);
    double left, top, right, bottom;
    // What draw will paint is not known beforehand, so the image covers the current clip, measured
    // in device pixels.
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    const int width = static_cast<int>(std::ceil(right - left));
    const int height = static_cast<int>(std::ceil(bottom - top));
    if (width <= 0 || height <= 0) {
        return;
    }
    ImageCanvas silhouette(width, height);
    // The offset is added in device space, so it is scaled but does not turn with a rotated
    // context. Subtracting left and top puts the clip's corner at the image's origin.
    matrix.x0 += shadow.offset.x * scale - left;
    matrix.y0 += shadow.offset.y * scale - top;
    cairo_set_matrix(silhouette.cr(), &matrix);
    draw(silhouette.cr());
    cairo_surface_flush(silhouette.image());
    ImageCanvas mask(width, height, CAIRO_FORMAT_A8);
    // Painting onto an A8 image keeps only the alpha, so there is a single channel to blur.
    cairo_set_source_surface(mask.cr(), silhouette.image(), 0, 0);
    cairo_paint(mask.cr());
    cairo_surface_flush(mask.image());
    boxBlur(mask.image(), std::max(1, static_cast<int>(std::lround(shadow.blur * scale / 2))));
    setSource(cr, withAlpha(shadow.colour, shadow.alpha));
    cairo_mask_surface(cr, mask.image(), left, top);
}

void dropShadow(cairo_t* cr, const PathFn& path, const Shadow& shadow) {
    SavedState state(cr);
    // Here the offset is applied in user space, so it turns with a rotated context, unlike in
    // silhouetteShadow.
    cairo_translate(cr, shadow.offset.x, shadow.offset.y);
    cairo_new_path(cr);
    path(cr);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    // The silhouette is drawn and blurred in device pixels, so that a pack drawn at another
    // scale gets the same soft edge.
    const double scale = deviceScale(cr);
    const int blur = std::max(1, static_cast<int>(std::lround(shadow.blur * scale / 2)));
    const Rect bounds = deviceBounds(cr, {x1, y1, x2 - x1, y2 - y1});
    const double left = bounds.x, top = bounds.y, right = bounds.right(), bottom = bounds.bottom();
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_identity_matrix(cr);
    double clipLeft, clipTop, clipRight, clipBottom;
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    // Three passes spread the edge by 3 * blur pixels, and 2 more are spare: a blur of 8 points at
    // scale 2 gives radius 8 and a padding of 26.
    const int pad = 3 * blur + 2;
    // The mask covers only the overlap of the padded shape and the padded clip, since pixels
    // farther out cannot blur into view.
    const int boxLeft = static_cast<int>(std::floor(std::max(left - pad, clipLeft - pad)));
    const int boxTop = static_cast<int>(std::floor(std::max(top - pad, clipTop - pad)));
    const int boxRight = static_cast<int>(std::ceil(std::min(right + pad, clipRight + pad)));
    const int boxBottom = static_cast<int>(std::ceil(std::min(bottom + pad, clipBottom + pad)));
    // The box is empty when the shape lies too far outside the clip for its shadow to reach in.
    if (boxRight <= boxLeft || boxBottom <= boxTop) {
        return;
    }
    ImageCanvas mask(boxRight - boxLeft, boxBottom - boxTop, CAIRO_FORMAT_A8);
    // This matrix was read after the translation above, so it already contains the shadow's
    // offset.
    matrix.x0 -= boxLeft;
    matrix.y0 -= boxTop;
    cairo_set_matrix(mask.cr(), &matrix);
    path(mask.cr());
    // The silhouette is opaque; the shadow's strength comes from the alpha of the source set
    // below.
    cairo_set_source_rgba(mask.cr(), 0, 0, 0, 1);
    cairo_fill(mask.cr());
    boxBlur(mask.image(), blur);
    setSource(cr, withAlpha(shadow.colour, shadow.alpha));
    cairo_mask_surface(cr, mask.image(), boxLeft, boxTop);
}

}  // namespace tumblekin::pack
