/*
 * Lays out lines of text with FreeType and draws them into an RGBA image. `layOut` opens the fonts
 * through the `face` cache, finds common line metrics and gives each glyph a pen position;
 * `measure` reports only the resulting size, while `render` loads the glyphs again as bitmaps and
 * copies their coverage into alpha. Both use the same layout, so a measured size matches the drawn
 * image. Any font that cannot be opened makes the whole text fail.
 */
#include "engine/backends/gles2/freetype_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/services/log.h"

namespace engine::gles2 {

namespace {

// FreeType positions count 64ths of a pixel: 64 gives 1 and 65 gives 2.
int ceilPixels(FT_Pos v) {
    return static_cast<int>((v + 63) >> 6);
}

// Rounds towards minus infinity, so a kerning of -10 becomes a full pixel to the left.
int floorPixels(FT_Pos v) {
    return static_cast<int>(v >> 6);
}

// Never 0, even for a size of 0.3, and never above 1024.
int pixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1024);
}

}  // namespace

// A null `ft` means that FreeType did not start; `face` then returns null for every font.
struct FreetypeText::Library {
    FT_Library ft = nullptr;
    Library() {
        if (FT_Init_FreeType(&ft) != 0) {
            ft = nullptr;
            warn("text: FreeType cannot start; labels draw nothing");
        }
    }
    ~Library() {
        if (ft)
            FT_Done_FreeType(ft);
    }
};

struct FreetypeText::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face)
            FT_Done_Face(face);
    }
};

// The metrics of a face at its size, rounded up to whole pixels as SDL_ttf rounds them.
struct Metrics {
    int ascent, height, lineSkip;
};

// Scaling turns font units into 64ths of a pixel. The descender is normally negative, so
// subtracting it adds the depth below the baseline.
Metrics metricsOf(FT_Face face) {
    const FT_Fixed scale = face->size->metrics.y_scale;
    return {ceilPixels(FT_MulFix(face->ascender, scale)),
            ceilPixels(FT_MulFix(face->ascender - face->descender, scale)),
            ceilPixels(FT_MulFix(face->height, scale))};
}

// One glyph placed on the text's image: its pen position and baseline.
struct Placed {
    // Borrowed from the `faces_` cache, so a layout must not outlive it.
    FT_Face face;
    FT_UInt index;
    int x, baseline;
};

struct FreetypeText::Layout {
    std::vector<Placed> glyphs;
    int width = 0, height = 0;
};

FreetypeText::FreetypeText() : library_(std::make_unique<Library>()) {}

FreetypeText::~FreetypeText() {
    faces_.clear();  // before the library they belong to
}

// Cached by path and pixel size together, because the size is set on the face itself. Returns null
// for an empty path or a font that failed; the cache keeps ownership.
FreetypeText::Face* FreetypeText::face(const std::filesystem::path& file, int pixels) {
    if (!library_->ft || file.empty())
        return nullptr;
    auto key = std::make_pair(file.string(), pixels);
    auto found = faces_.find(key);
    if (found != faces_.end())
        return found->second.get();
    auto opened = std::make_unique<Face>();
    // The size is set only if opening worked; width 0 means the same as the height.
    if (FT_New_Face(library_->ft, key.first.c_str(), 0, &opened->face) != 0 ||
        FT_Set_Pixel_Sizes(opened->face, 0, static_cast<FT_UInt>(pixels)) != 0) {
        warn("text: cannot open font %s", key.first.c_str());
        opened.reset();  // a font that failed is not tried again
    }
    return (faces_[key] = std::move(opened)).get();
}

std::optional<FreetypeText::Layout> FreetypeText::layOut(const std::vector<TextLine>& lines,
                                                         float size) {
    const int pixels = pixelSize(size);
    // Every line takes the tallest metrics of all the fonts in the text (below the baseline: a
    // font's height less its ascent), so a text of one font measures what that font alone would.
    int ascent = 0, below = 0, skip = 0;
    bool anyFont = false;
    for (const TextLine& line : lines) {
        for (const TextRun& run : line) {
            // This pass opens every font, which is why the second pass can use `face` without a
            // null test.
            Face* f = face(run.font, pixels);
            if (f == nullptr)
                return std::nullopt;
            anyFont = true;
            const Metrics m = metricsOf(f->face);
            ascent = std::max(ascent, m.ascent);
            // Kept apart from the ascent because the extremes may come from different fonts:
            // ascent 15 with height 19 and ascent 12 with height 20 give 15 above and 8 below.
            below = std::max(below, m.height - m.ascent);
            skip = std::max(skip, m.lineSkip);
        }
    }
    // Also stops an empty list of lines, for which `lines.size() - 1` below would wrap.
    if (!anyFont)
        return std::nullopt;

    Layout out;
    std::vector<std::pair<std::size_t, int>> lineGlyphs;  // first glyph, width of each line
    for (std::size_t l = 0; l < lines.size(); ++l) {
        lineGlyphs.emplace_back(out.glyphs.size(), 0);
        // Refers into the vector, so it is good only until the next `emplace_back`; its last value
        // is the line's width.
        int& pen = lineGlyphs.back().second;
        const int baseline = static_cast<int>(l) * skip + ascent;
        for (const TextRun& run : lines[l]) {
            FT_Face use = face(run.font, pixels)->face;
            // Starts again with each run, so no kerning is applied across two fonts.
            FT_UInt previous = 0;
            for (char32_t cp : codePointsOf(run.text)) {
                // Gives 0 for a character the font lacks; that glyph is still placed, but the next
                // one is not kerned against it.
                const FT_UInt index = FT_Get_Char_Index(use, cp);
                if (previous != 0 && FT_HAS_KERNING(use)) {
                    FT_Vector kern{};
                    if (FT_Get_Kerning(use, previous, index, FT_KERNING_DEFAULT, &kern) == 0)
                        pen += floorPixels(kern.x);
                }
                if (FT_Load_Glyph(use, index, FT_LOAD_DEFAULT) != 0)
                    continue;
                out.glyphs.push_back({use, index, pen, baseline});
                // Whole-pixel advances keep each pen position an integer.
                pen += static_cast<int>(std::lround(use->glyph->advance.x / 64.0));
                previous = index;
            }
        }
        out.width = std::max(out.width, pen);
    }
    // Each line centred on the widest.
    for (std::size_t l = 0; l < lineGlyphs.size(); ++l) {
        // A line's glyphs end where the next line's begin; an empty line has none to shift.
        const std::size_t end =
            l + 1 < lineGlyphs.size() ? lineGlyphs[l + 1].first : out.glyphs.size();
        const int left = (out.width - lineGlyphs[l].second) / 2;
        for (std::size_t g = lineGlyphs[l].first; g < end; ++g)
            out.glyphs[g].x += left;
    }
    // With ascent 15, below 4 and skip 20, three lines take 15 + 4 + 40 = 59 pixels.
    out.height = ascent + below + static_cast<int>(lines.size() - 1) * skip;
    return out;
}

std::optional<Size> FreetypeText::measure(const std::vector<TextLine>& lines, float size) {
    std::optional<Layout> laid = layOut(lines, size);
    if (!laid)
        return std::nullopt;
    return Size{static_cast<float>(laid->width), static_cast<float>(laid->height)};
}

std::optional<Image> FreetypeText::render(const std::vector<TextLine>& lines, float size) {
    std::optional<Layout> laid = layOut(lines, size);
    // Text without any advance, such as empty runs, has a width of 0 and gives no image.
    if (!laid || laid->width <= 0 || laid->height <= 0)
        return std::nullopt;
    Image image{laid->width, laid->height, {}};
    // White everywhere with alpha 0; the glyphs change alpha only.
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 0;

    for (const Placed& g : laid->glyphs) {
        // A face has one glyph slot that each load overwrites, so the bitmap is copied before the
        // next glyph is loaded.
        if (FT_Load_Glyph(g.face, g.index, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot slot = g.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // The copy below reads one byte of coverage per pixel, which holds for this mode only.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            continue;
        const int left = g.x + slot->bitmap_left;
        // `bitmap_top` counts upwards from the baseline while image rows count down: baseline 15
        // and top 12 start at row 3.
        const int top = g.baseline - slot->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = top + static_cast<int>(row);
            // Glyphs can reach beyond their advance or the line metrics; what falls outside is cut
            // off.
            if (y < 0 || y >= image.height)
                continue;
            const unsigned char* src =
                bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = left + static_cast<int>(col);
                if (x < 0 || x >= image.width)
                    continue;
                std::uint8_t& alpha =
                    image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
                // Takes the larger value so that the clear corner of one glyph's box does not
                // erase a neighbour it overlaps.
                alpha = std::max(alpha, static_cast<std::uint8_t>(src[col]));
            }
        }
    }
    return image;
}

}  // namespace engine::gles2
