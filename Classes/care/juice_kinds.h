#pragma once
// The twelve juices of the juice-making scene, in the order of their thumbnails, and how the
// five pieces of a fruit fall into the blender's bowl.

#include <array>

#include "Classes/care/thumbnail_pages.h"
#include "engine/math.h"

namespace tumblekin {

struct JuiceKind {
    const char* name;
    const char* fruitSound;
    engine::Color3B colour;  // of the mixture, the poured juice and the juice in the glass
    const char* particle;    // the texture of the fruit rain after the drink
};

// Thumbnail n (tag 1000 + n) makes juice n (1..12).
extern const std::array<JuiceKind, kThumbnails> kJuices;
// The thumbnails on their two pages.
extern const ThumbnailShelf kJuiceShelf;

inline constexpr int kPiecesPerFruit = 5;

// Where a piece lands and how it lies there.
struct PieceLanding {
    float rotation;
    engine::Vec2 at;
};

struct FruitPiece {
    float delay;  // before it leaves the thumbnail
    PieceLanding usual;
    float landingTime;       // from the bowl's mouth to where it lands
    PieceLanding longFruit;  // banana and apricot
    bool mirroredWhenLong;
};

extern const std::array<FruitPiece, kPiecesPerFruit> kFruitPieces;

// Banana and apricot pieces are long: they land in their own pattern.
bool isLongFruit(int kind);

}  // namespace tumblekin
