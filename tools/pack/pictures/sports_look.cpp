/*
 * Holds one constant table of the sports' looks and hands out references to its rows, found either
 * by enum value or by the start of a picture's file name. Both lookups share that table and build
 * nothing per call, so a returned reference stays good while the program runs.
 */
#include "sports_look.h"

#include <array>

namespace tumblekin::pack {
namespace {

// clang-format off
const std::array<SportLook, 4> kLooks{{
    // sport            prefix         ball emoji        sky middle        sun          horizon  playing surface  surround
    //                  right thrower's kit                             left thrower's kit                              cuff
    {Sport::BasketBall, "BasketBall_", "basketball",     384,              {300, 96},   300,     hex("#f59a4e"),  hex("#5cb85a"),
                        {hex("#5dcc4a"), hex("#ff7a59")},               {hex("#ffc93c"), hex("#45a7ff")},               hex("#ff7a59")},
    {Sport::FootBall,   "FootBall_",   "soccer-ball",    384,              {760, 92},   250,     hex("#62c65a"),  hex("#4eae4c"),
                        {hex("#ff5a5f"), hex("#ffffff")},               {hex("#45a7ff"), hex("#ffffff")},               hex("#ff5a5f")},
    {Sport::Rugby,      "Rugby_",      "rugby-football", windowRow(660),   {820, 84},   208,     hex("#74cc55"),  hex("#5db648"),
                        {hex("#2fc7b5"), hex("#34467a"), true},         {hex("#ffa62b"), hex("#6a3f8f"), true},         hex("#2fc7b5")},
    {Sport::Tennis,     "Tennis_",     "",               windowRow(606),   {600, 58},   128,     hex("#3f88d8"),  hex("#55b56a"),
                        {hex("#ffffff"), hex("#ffffff")},               {hex("#ffffff"), hex("#ffffff")},               hex("#ff7eb6")},
}};
// clang-format on

}  // namespace

const SportLook& sportLook(Sport sport) {
    // The enum value is the row index (Rugby is 2, the third row), so the table must keep the
    // enum's order; operator[] checks no bounds.
    return kLooks[static_cast<std::size_t>(sport)];
}

const SportLook& sportOf(const PictureRequest& request) {
    for (const SportLook& look : kLooks) {
        // The match is case-sensitive; no prefix begins another, so at most one row fits.
        if (request.entry.name.starts_with(look.prefix)) {
            return look;
        }
    }
    // The fallback is whichever row stands first, so reordering the table changes it too.
    return kLooks.front();
}

}  // namespace tumblekin::pack
