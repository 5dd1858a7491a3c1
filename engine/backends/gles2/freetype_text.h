#pragma once
// Text through FreeType for renderers without a text library of their own. A text comes laid
// out by the engine's font lookup: lines of runs, each run in one font of the label's chain.
// Lines go one line skip apart and are centred on each other; the runs of a line sit side by
// side on one baseline; every line takes the tallest metrics of the fonts in the text (as the
// SDL path lays them out). Texts come out white with the glyphs' coverage as alpha, to be
// tinted when drawn. Faces are opened once per file and size.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/render/image.h"
#include "engine/resources/font_lookup.h"

namespace engine::gles2 {

class FreetypeText {
  public:
    FreetypeText();
    ~FreetypeText();
    FreetypeText(const FreetypeText&) = delete;
    FreetypeText& operator=(const FreetypeText&) = delete;

    // The size the text takes; nullopt when it names no font or a font cannot be opened.
    std::optional<Size> measure(const std::vector<TextLine>& lines, float size);
    // The text drawn; nullopt for a text of no pixels or a font that cannot be opened.
    std::optional<Image> render(const std::vector<TextLine>& lines, float size);

  private:
    struct Library;
    struct Face;
    struct Layout;
    Face* face(const std::filesystem::path& file, int pixels);
    std::optional<Layout> layOut(const std::vector<TextLine>& lines, float size);

    std::unique_ptr<Library> library_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;  // null: cannot open
};

}  // namespace engine::gles2
