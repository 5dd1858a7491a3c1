#pragma once
// The part of a window that shows the game: the largest box of the design canvas's shape (4:3),
// centred, with black bars on the other two sides, as the page keeps its canvas. The game sees
// the box as its surface, so a resized window never stretches the picture unevenly and a click
// is read against the picture where it is drawn.

#include "engine/math.h"

namespace tumblekin::desktop {

// The game's design canvas, whose shape the window keeps.
inline constexpr engine::Size kCanvasShape{1024, 768};

// The box in a window of `window` (points or pixels), in whole units from the top left; empty
// for an empty window.
engine::Rect canvasBox(engine::Size window, engine::Size shape = kCanvasShape);

}  // namespace tumblekin::desktop
