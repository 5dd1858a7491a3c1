// The white icons on the game's buttons, drawn in code so that every button says what it does
// without a word: children cannot read.
#pragma once

#include <cairo.h>

#include "paths.h"

namespace tumblekin::pack {

enum class Icon {
    Back,  // an arrow pointing left
    Home,
    Menu,      // three bars
    Settings,  // a gear
    SoundOn,
    SoundOff,
    Share,
    Replay,  // a round arrow
    Level,   // a grid of levels
    Up,      // a chevron
    Down,
    Left,
    Right,
    Play,  // a triangle
};

// Draws the icon white with a soft dark edge, in a square of `size` points centred on centre.
void drawIcon(cairo_t* cr, Icon icon, Point centre, double size);

}  // namespace tumblekin::pack
