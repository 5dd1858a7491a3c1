#pragma once
// `tumblekin`: the game in a resizable window, as its host. Mouse and touch become touches,
// Escape and Backspace are the device's back key, minimising or losing focus sends the game to
// the background and restoring brings it back. The game advances in fixed steps of 1/60 s.

#include "desktop/options.h"

namespace tumblekin::desktop {

int runWindow(const Options& options);

}  // namespace tumblekin::desktop
