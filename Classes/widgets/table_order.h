#pragma once
// The game's tables of variants have one row per member of an enum, in the enum's order, so a
// member's row is found by its number; these checks keep a table that way at compile time:
//   static_assert(rowsInKindOrder(kTiming, kCount));
//   static_assert(rowsInOrder(kStrips, &StripRow::garment, kGarments));

#include <cstddef>

namespace tumblekin {

// True when the rows' `column` runs 0, 1, 2, ... and there are exactly `count` rows.
template <class Rows, class Row, class Kind>
constexpr bool rowsInOrder(const Rows& rows, Kind Row::*column, std::size_t count) {
    std::size_t i = 0;
    for (const Row& row : rows) {
        if (static_cast<std::size_t>(row.*column) != i)
            return false;
        ++i;
    }
    return i == count;
}

// The same for tables whose rows name their member in a column `kind`.
template <class Rows>
constexpr bool rowsInKindOrder(const Rows& rows, std::size_t count) {
    std::size_t i = 0;
    for (const auto& row : rows) {
        if (static_cast<std::size_t>(row.kind) != i)
            return false;
        ++i;
    }
    return i == count;
}

}  // namespace tumblekin
