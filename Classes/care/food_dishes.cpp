/*
 * Keeps the feeding scene's dishes as one constant table and derives the thumbnail shelf from the
 * same rows, so a thumbnail's place is written down once. The table is constexpr, which lets its
 * order be checked while compiling and its slots be copied out before the exported constants are
 * set. The feeding scene turns a thumbnail's tag into an index into these rows, so the order of
 * the rows is part of the contract.
 */
#include "Classes/care/food_dishes.h"

#include <cstddef>

namespace tumblekin {

namespace {

using enum DishFace;

constexpr const char* kHard = "Chewing_Hard.m4a";
constexpr const char* kSoft = "Chewing_ Liquid product.m4a";

// clang-format off
constexpr std::array<Dish, kThumbnails> kTable = {{
    // dish               tag   name sound             page slot        face on selection  chewing  frames  mouth
    {"broccoli",          1001, "broccolli.m4a",     1, {107, 656}, NormalNoReset,       kHard,   6,      {652, 454}},
    {"carrot",            1002, "Carrot.m4a",        1, {106, 542}, Happy,               kHard,   6,      {655, 434}},
    {"chicken",           1003, "Chicken.m4a",       1, {108, 417}, Sad,                 kSoft,   7,      {654, 433}},
    {"lemon",             1004, "Lemon.m4a",         1, {110, 312}, Woried,              kHard,   6,      {653, 459}},
    {"mushroom",          1005, "Mashroom.m4a",      1, {108, 206}, Happy,               kSoft,   6,      {654, 458}},
    {"tomatoes",          1006, "Tomatoes.m4a",      1, {111, 101}, Happy,               kSoft,   6,      {653, 468}},
    {"burger",            1007, "Burger.m4a",        2, {105, 653}, Happy,               kHard,   6,      {653, 463}},
    {"donuts",            1008, "Donuts.m4a",        2, {104, 529}, Happy,               kHard,   6,      {652, 462}},
    {"eggs",              1009, "Eggs.m4a",          2, {106, 416}, Sad,                 kHard,   6,      {650, 467}},
    {"hot dog",           1010, "Hot dog.m4a",       2, {107, 308}, Happy,               kHard,   6,      {643, 466}},
    {"soft ice cream",    1011, "Softy.m4a",         2, {102, 206}, Happy,               kHard,   7,      {650, 429}},
    {"pizza",             1012, "Pizza.m4a",         2, {109, 83},  NormalNoReset,       kHard,   6,      {653, 458}},
}};
// clang-format on

// Thumbnail n is dish n, tagged 1000 + n, on the first page for 1 to 6.
constexpr bool dishesInThumbnailOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        // Index 0 has to carry tag 1001 on page 1, and index 6 tag 1007 on page 2. A row moved or
        // inserted without its tag and page fails the build instead of serving the wrong dish.
        if (kTable[i].tag != 1001 + static_cast<int>(i) || kTable[i].page != (i < 6 ? 1 : 2))
            return false;
    }
    return true;
}
static_assert(dishesInThumbnailOrder(), "one row per dish, in the order of their thumbnails");

constexpr std::array<engine::Vec2, kThumbnails> slotsOf(
    const std::array<Dish, kThumbnails>& dishes) {
    // The zeroed array is there because a constexpr function fills it slot by slot; slot i belongs
    // to row i.
    std::array<engine::Vec2, kThumbnails> slots{};
    for (std::size_t i = 0; i < dishes.size(); ++i)
        slots[i] = dishes[i].slot;
    return slots;
}

}  // namespace

const std::array<Dish, kThumbnails> kDishes = kTable;
const ThumbnailShelf kDishShelf = {"foodview_food_thumb_%d.png", slotsOf(kTable), false};

}  // namespace tumblekin
