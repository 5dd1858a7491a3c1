/*
 * Turns text, font name and size into laid-out lines, a content size and, when drawn, one
 * TextDraw. A font change goes through useFont() to refresh the chain and path, then relayout()
 * splits the text into runs and sets the node's size; text and size changes need relayout() alone.
 * Without any font the label still has an estimated size but draws nothing.
 */
#include "engine/nodes/label.h"

#include <algorithm>
#include <string_view>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/services/log.h"

namespace engine {

namespace {

std::size_t codePoints(std::string_view utf8) {
    // Every byte but the continuation bytes (10xxxxxx) starts a code point.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // A two-byte character such as C3 A9 counts once: C3 masks to C0 and is counted, A9 masks
        // to 80 and is not.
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
    // Two lines of 4 and 5 characters at size 20 give 60 by 48. Empty text still counts as one
    // line, with no width.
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
    useFont(font);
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
    useFont(font);
    relayout();
}

void Label::useFont(const std::string& font) {
    fontName_ = font;
    fontChain_ = current().fonts().chainFor(font);
    fontPath_ = fontChain_.empty() ? std::filesystem::path{} : fontChain_.front();
}

void Label::relayout() {
    lines_ = current().fonts().layout(text_, fontChain_);
    Renderer* renderer = current().renderer();
    // The renderer is asked only when there is one and a font was found; if it gives no size
    // either, the estimate stands in.
    std::optional<Size> measured;
    if (renderer != nullptr && !fontPath_.empty())
        measured = renderer->measureText(lines_, fontSize_);
    setContentSize(measured ? *measured : estimateTextSize(text_, fontSize_));
}

void Label::draw(DrawList& out, const Affine& world) const {
    if (text_.empty() || fontPath_.empty())
        return;
    const Color3B c = color();
    out.add(TextDraw{text_, fontPath_, lines_, fontSize_, world, contentSize(),
                     Color4B{c.r, c.g, c.b, opacity()}});
}

void Label::describe(NodeDescription& out) const {
    Node::describe(out);
    out.text = text_;
    out.font = fontName_;
    out.fontSize = fontSize_;
}

}  // namespace engine
