#include "engine/backends/gles2/freetype_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/services/log.h"

namespace engine::gles2 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of a UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80         ? 0
                    : (lead >> 5) == 6  ? 1
                    : (lead >> 4) == 14 ? 2
                    : (lead >> 3) == 30 ? 3
                                        : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

int ceilPixels(FT_Pos v) {
    return static_cast<int>((v + 63) >> 6);
}

int floorPixels(FT_Pos v) {
    return static_cast<int>(v >> 6);
}

int pixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1024);
}

}  // namespace

struct FreetypeText::Library {
    FT_Library ft = nullptr;
    Library() {
        if (FT_Init_FreeType(&ft) != 0) {
            ft = nullptr;
            log("text: FreeType cannot start; labels draw nothing");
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

// One glyph placed on the text's image.
struct Placed {
    FT_Face face;
    FT_UInt index;
    int x;  // pen position on its line
    int line;
};

struct FreetypeText::Layout {
    std::vector<Placed> glyphs;
    std::vector<int> lineWidths;
    int width = 0, height = 0, ascent = 0, lineSkip = 0;
};

FreetypeText::FreetypeText(std::vector<std::filesystem::path> fallbacks)
    : library_(std::make_unique<Library>()), fallbacks_(std::move(fallbacks)) {}

FreetypeText::~FreetypeText() {
    faces_.clear();  // before the library they belong to
}

FreetypeText::Face* FreetypeText::face(const std::filesystem::path& file, int pixels) {
    if (!library_->ft || file.empty())
        return nullptr;
    auto key = std::make_pair(file.string(), pixels);
    auto found = faces_.find(key);
    if (found != faces_.end())
        return found->second.get();
    auto opened = std::make_unique<Face>();
    if (FT_New_Face(library_->ft, key.first.c_str(), 0, &opened->face) != 0 ||
        FT_Set_Pixel_Sizes(opened->face, 0, static_cast<FT_UInt>(pixels)) != 0) {
        if (opened->face)
            FT_Done_Face(std::exchange(opened->face, nullptr));
        log("text: cannot open font %s", key.first.c_str());
        opened.reset();  // a font that failed is not tried again
    }
    return (faces_[key] = std::move(opened)).get();
}

std::optional<FreetypeText::Layout> FreetypeText::layout(const std::string& text,
                                                         const std::filesystem::path& font,
                                                         float size) {
    const int pixels = pixelSize(size);
    Face* primary = face(font, pixels);
    if (primary == nullptr)
        return std::nullopt;
    std::vector<FT_Face> chain{primary->face};
    for (const auto& file : fallbacks_) {
        if (file != font) {
            if (Face* f = face(file, pixels))
                chain.push_back(f->face);
        }
    }

    Layout out;
    const FT_Size_Metrics& metrics = primary->face->size->metrics;
    out.ascent = ceilPixels(metrics.ascender);
    const int descent = floorPixels(metrics.descender);
    out.lineSkip = ceilPixels(metrics.height);
    const int fontHeight = out.ascent - descent;

    int pen = 0, line = 0;
    FT_Face previousFace = nullptr;
    FT_UInt previous = 0;
    for (char32_t cp : decodeUtf8(text)) {
        if (cp == U'\n') {
            out.lineWidths.push_back(pen);
            pen = 0, ++line, previous = 0, previousFace = nullptr;
            continue;
        }
        // The first font of the chain with the character; the label's own font's empty box
        // when none has it.
        FT_Face use = chain.front();
        FT_UInt index = 0;
        for (FT_Face f : chain) {
            if (FT_UInt i = FT_Get_Char_Index(f, cp); i != 0) {
                use = f, index = i;
                break;
            }
        }
        if (previousFace == use && previous != 0 && FT_HAS_KERNING(use)) {
            FT_Vector kern{};
            if (FT_Get_Kerning(use, previous, index, FT_KERNING_DEFAULT, &kern) == 0)
                pen += floorPixels(kern.x);
        }
        if (FT_Load_Glyph(use, index, FT_LOAD_DEFAULT) != 0)
            continue;
        out.glyphs.push_back({use, index, pen, line});
        pen += static_cast<int>(std::lround(use->glyph->advance.x / 64.0));
        previousFace = use, previous = index;
    }
    out.lineWidths.push_back(pen);
    out.width = *std::max_element(out.lineWidths.begin(), out.lineWidths.end());
    out.height = fontHeight + (static_cast<int>(out.lineWidths.size()) - 1) * out.lineSkip;
    return out;
}

std::optional<Size> FreetypeText::measure(const std::string& text,
                                          const std::filesystem::path& font, float size) {
    std::optional<Layout> laid = layout(text, font, size);
    if (!laid)
        return std::nullopt;
    return Size{static_cast<float>(laid->width), static_cast<float>(laid->height)};
}

std::optional<Image> FreetypeText::render(const std::string& text,
                                          const std::filesystem::path& font, float size) {
    if (text.empty())
        return std::nullopt;
    std::optional<Layout> laid = layout(text, font, size);
    if (!laid || laid->width <= 0 || laid->height <= 0)
        return std::nullopt;
    Image image{laid->width, laid->height, {}};
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 0;

    for (const Placed& g : laid->glyphs) {
        if (FT_Load_Glyph(g.face, g.index, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot slot = g.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            continue;
        const int lineStart =
            (laid->width - laid->lineWidths[static_cast<std::size_t>(g.line)]) / 2;
        const int left = lineStart + g.x + slot->bitmap_left;
        const int top = g.line * laid->lineSkip + laid->ascent - slot->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = top + static_cast<int>(row);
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
                alpha = std::max(alpha, static_cast<std::uint8_t>(src[col]));
            }
        }
    }
    return image;
}

}  // namespace engine::gles2
