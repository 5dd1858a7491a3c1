#pragma once
// The basketball game: the shared catch-and-dodge game with this sport's rows.

#include <memory>

#include "Classes/sports/catch_game.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class BasketBall_PlayArea : public CatchGame {
  public:
    BasketBall_PlayArea();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<BasketBall_PlayArea> create();
};

}  // namespace tumblekin
