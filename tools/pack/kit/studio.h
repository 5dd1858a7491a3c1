// What a drawing needs besides its context: the pack's font and its emoji. One studio a worker
// thread (FreeType faces and librsvg handles are not shared between threads).
#pragma once

#include <filesystem>

#include "emoji.h"
#include "text.h"

namespace tumblekin::pack {

// The folder layout of tools/pack/art/.
struct ArtFolder {
    std::filesystem::path root;
    std::filesystem::path emoji() const { return root / "emoji"; }
    std::filesystem::path labelFont() const { return root / "fonts" / "Fredoka-Bold.ttf"; }
    std::filesystem::path fontLicence() const { return root / "fonts" / "OFL.txt"; }
    std::filesystem::path emojiLicence() const { return root / "emoji" / "LICENSE"; }
};

class Studio {
  public:
    explicit Studio(const ArtFolder& art) : font(art.labelFont()), emoji(art.emoji()) {}

    Typeface font;
    EmojiBook emoji;
};

}  // namespace tumblekin::pack
