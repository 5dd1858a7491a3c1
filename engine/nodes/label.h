#pragma once
// A line (or lines, split at '\n') of UTF-8 text in a named font. The font name is looked up as
// given, then with ".ttf", then the bundled fallback font, with one log line.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/nodes/node.h"

namespace engine {

// The font used when a label's own font file cannot be found.
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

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

    void describe(NodeDescription& out) const override;

  protected:
    void draw(DrawList& out, const Affine& world) const override;

  private:
    void relayout();
    std::string text_;
    std::string fontName_;
    std::filesystem::path fontPath_;
    float fontSize_ = 12;
};

}  // namespace engine
