#pragma once
// The tennis game: the shared catch-and-dodge game with this sport's rows.

#include <memory>

#include "Classes/sports/catch_game.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class Tennis_PlayArea : public CatchGame {
  public:
    Tennis_PlayArea();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<Tennis_PlayArea> create();
};

}  // namespace tumblekin
