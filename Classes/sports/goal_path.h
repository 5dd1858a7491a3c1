#pragma once
// The path a caught ball takes into the goal: the sport's moves (with its z step, where the
// ball passes behind the goal's front or the background), then hidden and sent home; at the
// same time it shrinks over 1 s and makes one jump on the spot, so it arcs in.

#include <functional>
#include <memory>

#include "Classes/sports/sport_variant.h"
#include "engine/actions/actions.h"

namespace tumblekin {

// `scale` is the final scale; `zStep` runs at the path's z step (none: the step is left out).
std::unique_ptr<engine::Spawn> goalPath(const CatchRow& row, engine::Vec2 home, float scale,
                                        std::function<void()> zStep);

}  // namespace tumblekin
