#include "engine/nodes/label.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/services/log.h"

namespace engine {

namespace {

bool isFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The font as given in the asset folder, then with ".ttf", then the bundled fallback.
std::filesystem::path findFont(const std::string& font) {
    const std::filesystem::path& assets = current().assetDir();
    if (!font.empty()) {
        if (isFile(assets / font))
            return assets / font;
        if (isFile(assets / (font + ".ttf")))
            return assets / (font + ".ttf");
    }
    if (isFile(kFallbackFontPath)) {
        log("label: font '%s' not found, using '%s'", font.c_str(), kFallbackFontPath);
        return kFallbackFontPath;
    }
    log("label: font '%s' not found and no fallback font at '%s'", font.c_str(), kFallbackFontPath);
    return {};
}

std::size_t codePoints(std::string_view utf8) {
    // Every byte but the continuation bytes (10xxxxxx) starts a code point.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Without a renderer to measure: 0.6 of the size a character, 1.2 of the size a line.
Size estimateTextSize(std::string_view text, float size) {
    std::size_t lines = 0, widest = 0;
    while (true) {
        std::size_t end = text.find('\n');
        widest = std::max(widest, codePoints(text.substr(0, end)));
        ++lines;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return {0.6f * size * static_cast<float>(widest), 1.2f * size * static_cast<float>(lines)};
}

}  // namespace

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& font, float size) {
    return createNode<Label>(text, font, size);
}

bool Label::init(const std::string& text, const std::string& font, float size) {
    text_ = text;
    fontName_ = font;
    fontSize_ = size;
    fontPath_ = findFont(font);
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Label::setFontName(const std::string& font) {
    fontName_ = font;
    fontPath_ = findFont(font);
    relayout();
}

void Label::relayout() {
    Renderer* renderer = current().renderer();
    std::optional<Size> measured;
    if (renderer != nullptr && !fontPath_.empty())
        measured = renderer->measureText(text_, fontPath_, fontSize_);
    setContentSize(measured ? *measured : estimateTextSize(text_, fontSize_));
}

void Label::draw(DrawList& out, const Affine& world) const {
    if (text_.empty() || fontPath_.empty())
        return;
    const Color3B c = color();
    out.add(TextDraw{text_, fontPath_, fontSize_, world, contentSize(),
                     Color4B{c.r, c.g, c.b, opacity()}});
}

void Label::describe(NodeDescription& out) const {
    Node::describe(out);
    out.text = text_;
    out.font = fontName_;
    out.fontSize = fontSize_;
}

}  // namespace engine
