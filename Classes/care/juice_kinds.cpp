/*
 * Holds the constant data of the juice scene: sound, colour and particle texture for each juice,
 * the thumbnails' slots, and the way the five pieces of a fruit fall. The juice scene reads a
 * juice by its thumbnail's number less one, so the rows of kTable and kSlots have to stay in the
 * same order. The fall is shared by all the fruits, with a second landing pattern for the two that
 * isLongFruit picks out.
 */
#include "Classes/care/juice_kinds.h"

#include <cstddef>

namespace tumblekin {

namespace {

// clang-format off
constexpr std::array<JuiceKind, kThumbnails> kTable = {{
    // kind            fruit sound         mixture and juice colour   particle texture
    {"apple",          "Apple.m4a",        {255, 51, 51},             "apple_partical.png"},
    {"cherry",         "Cherry.m4a",       {255, 0, 0},               "cherry_partical.png"},
    {"kiwi",           "Kiwi.m4a",         {179, 126, 36},            "chickoo_partical.png"},
    {"grapes",         "Grapes.m4a",       {173, 0, 210},             "grapes_partical.png"},
    {"orange",         "Orange.m4a",       {255, 187, 0},             "fruit_partical.png"},
    {"guava",          "Gauava.m4a",       {138, 193, 13},            "guagua_partical.png"},
    {"banana",         "Banana.m4a",       {247, 229, 127},           "banana_partical.png"},
    {"apricot",        "Appricot.m4a",     {255, 151, 0},             "lastfruit_partical.png"},
    {"berries",        "Berrys.m4a",       {83, 43, 51},              "jamun_partical.png"},
    {"mango",          "Mango.m4a",        {255, 170, 0},             "mango_partical.png"},
    {"sweet lime",     "Sweet Lime.m4a",   {255, 194, 0},             "orange_partical.png"},
    {"peach",          "Peach.m4a",        {250, 168, 16},            "peach_partical.png"},
}};

// The slots of kinds 1-6 on the first page, then of kinds 7-12 on the second.
constexpr std::array<engine::Vec2, kThumbnails> kSlots = {{
    {101, 651}, {106, 542}, {108, 417}, {105, 305}, {108, 206}, {111, 101},
    {107, 662}, {108, 534}, {108, 426}, {107, 308}, {107, 201}, {113, 97},
}};

// A piece waits its delay, takes 0.5 s to the bowl's mouth and then its landing time. The first is
// at rest after 0.1 + 0.5 + 0.2 = 0.8 s, the last after 0.4 + 0.5 + 0.5 = 1.4 s.
constexpr std::array<FruitPiece, kPiecesPerFruit> kPieces = {{
    // delay  rotation, landing point   landing time  banana, apricot: rotation, landing point  mirrored
    {0.1f,    {0,   {498, 203}},        0.2f,         {0,   {505, 210}},                        false},
    {0.2f,    {-50, {490, 234}},        0.5f,         {-50, {485, 227}},                        false},
    {0.3f,    {50,  {516, 231}},        0.5f,         {50,  {489, 243}},                        true},
    {0.4f,    {0,   {482, 277}},        0.5f,         {-50, {513, 253}},                        false},
    {0.4f,    {25,  {524, 276}},        0.5f,         {25,  {501, 287}},                        false},
}};
// clang-format on

}  // namespace

const std::array<JuiceKind, kThumbnails> kJuices = kTable;
const ThumbnailShelf kJuiceShelf = {"juiceview_juice_thumb_%d.png", kSlots, true};
const std::array<FruitPiece, kPiecesPerFruit> kFruitPieces = kPieces;

bool isLongFruit(int kind) {
    // Kinds count from 1, so these are the rows at index 6 and 7 of kTable. Moving the banana or
    // the apricot to another row means changing these numbers as well.
    return kind == 7 || kind == 8;
}

}  // namespace tumblekin
