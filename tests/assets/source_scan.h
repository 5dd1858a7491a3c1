// Finds the asset names that C++ source code mentions: string literals that end in an asset
// extension (whole names, printf/format patterns, name endings) and font names handed to labels.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "manifest.h"

namespace tumblekin::asset_scan {

struct StringLiteral {
    std::string text;       // with escapes decoded; adjacent literals joined
    int line = 0;           // 1-based line of the opening quote
    std::size_t begin = 0;  // offset of the first character of the literal (its prefix)
    std::size_t end = 0;    // offset one past the closing quote of the last joined literal
};

// Every string literal outside comments and character literals.
std::vector<StringLiteral> stringLiterals(std::string_view source);

enum class ReferenceKind {
    FileName,  // "Excelent.m4a"
    Pattern,   // "Playarea_abs_up_%d.png", "Touch_{}.png"
    Fragment,  // "_1.png": the end of a name put together in code
    FontName,  // "LiquidCrystal-Bold" passed to a label
};

struct AssetReference {
    std::string text;
    ReferenceKind kind = ReferenceKind::FileName;
    int line = 0;
};

std::vector<AssetReference> assetReferences(std::string_view source);

// Whether the manifest lists what the reference names: the file itself, at least one file the
// pattern produces, a file with that ending, or a font under the name or the name + ".ttf".
bool manifestCovers(const Manifest& manifest, const AssetReference& reference);

std::string_view referenceKindName(ReferenceKind kind);

}  // namespace tumblekin::asset_scan
