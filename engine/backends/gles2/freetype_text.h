#pragma once
// Text through FreeType for renderers without a text library of their own: UTF-8 decoded to
// code points, each drawn from the first font of the chain that has it (the label's font, then
// the fallback fonts), lines split at '\n' and centred on each other. Texts come out white with
// the glyphs' coverage as alpha, to be tinted when drawn. Faces are opened once per file and
// size.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/render/image.h"

namespace engine::gles2 {

class FreetypeText {
  public:
    // `fallbacks`: fonts asked, in order, for the characters the label's own font lacks.
    explicit FreetypeText(std::vector<std::filesystem::path> fallbacks);
    ~FreetypeText();
    FreetypeText(const FreetypeText&) = delete;
    FreetypeText& operator=(const FreetypeText&) = delete;

    // The size the text takes in the font; nullopt when the font cannot be opened.
    std::optional<Size> measure(const std::string& text, const std::filesystem::path& font,
                                float size);
    // The text drawn; nullopt for empty text or a font that cannot be opened.
    std::optional<Image> render(const std::string& text, const std::filesystem::path& font,
                                float size);

  private:
    struct Library;
    struct Face;
    struct Layout;
    Face* face(const std::filesystem::path& file, int pixels);
    std::optional<Layout> layout(const std::string& text, const std::filesystem::path& font,
                                 float size);

    std::unique_ptr<Library> library_;
    std::vector<std::filesystem::path> fallbacks_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;  // null: cannot open
};

}  // namespace engine::gles2
