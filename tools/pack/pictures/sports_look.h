// What tells the four sports apart in their pictures: one row per sport, picked by the prefix of
// the file name. The field pictures of a sport are laid out together (the game puts the sky, the
// ground, the goal and the throwers at fixed places), so the row also says where the ground's far
// edge lies and where the sky picture sits in the window.
#pragma once

#include <string_view>

#include "kit/colour.h"
#include "kit/paths.h"
#include "picture.h"

namespace tumblekin::pack {

enum class Sport { BasketBall, FootBall, Rugby, Tennis };

// A thrower's sports kit.
struct Kit {
    Colour shirt;
    Colour shorts;
    bool stripes = false;
};

struct SportLook {
    Sport sport;
    std::string_view prefix;  // of the sport's file names
    std::string_view ball;    // the emoji of its ball; none: a drawn tennis ball
    double skyCentre;         // where the game puts the sky's middle, window points from the top
    Point sun;                // window points from the top
    double horizon;           // the ground's far edge, window points from the top
    Colour ground;            // the playing surface
    Colour surround;          // around it
    Kit right, left;          // the throwers of side 1 and side 2
    Colour cuff;              // the sleeve or sock of the player's own catching hand or leg
};

// The window is 1024 x 768 design points; the game places its pictures with the origin at the
// bottom left, the pictures are drawn from the top left.
inline constexpr double kWindowWidth = 1024;
inline constexpr double kWindowHeight = 768;
// A game position's height as a row of a full-window picture.
constexpr double windowRow(double gameY) {
    return kWindowHeight - gameY;
}

const SportLook& sportLook(Sport sport);
// The row whose prefix starts the picture's file name (basketball when none does).
const SportLook& sportOf(const PictureRequest& request);

}  // namespace tumblekin::pack
