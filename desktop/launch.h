#pragma once
// Starting the game as its host does, shared by the window and the headless runner.

#include <optional>

#include "Classes/shell/start_entry.h"

namespace tumblekin::desktop {

// The start entry with the surface size; then, when asked, the host's view-scale callback
// once with `banner` (to preview the banner scaling).
void startGame(int width, int height, const LaunchSettings& launch, std::optional<int> banner);

}  // namespace tumblekin::desktop
