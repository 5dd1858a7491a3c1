#pragma once
// A line (or lines, split at '\n') of UTF-8 text in a named font. The font name is looked up as
// given, then with ".ttf", then the bundled fallback font, with one log line. Characters the font
// lacks are drawn in the system's fallback fonts (FontLookup), so any script shows.

#include <filesystem>
#include <memory>
#include <string>

#include <vector>

#include "engine/nodes/node.h"
#include "engine/resources/font_lookup.h"

namespace engine {

class Label : public Node {
  public:
    Label();
    static std::unique_ptr<Label> create(const std::string& text, const std::string& font,
                                         float size);
    bool init(const std::string& text, const std::string& font, float size);

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    const std::string& fontName() const { return fontName_; }
    void setFontName(const std::string& font);
    // The font file actually used (empty when no font could be found at all).
    const std::filesystem::path& fontPath() const { return fontPath_; }
    // The fonts its text is drawn in, its own first.
    const FontChain& fontChain() const { return fontChain_; }
    // The text as drawn: lines of runs of one font each.
    const std::vector<TextLine>& lines() const { return lines_; }

    void describe(NodeDescription& out) const override;

  protected:
    void draw(DrawList& out, const Affine& world) const override;

  private:
    void useFont(const std::string& font);
    void relayout();
    std::string text_;
    std::string fontName_;
    std::filesystem::path fontPath_;
    FontChain fontChain_;
    std::vector<TextLine> lines_;
    float fontSize_ = 12;
};

}  // namespace engine
