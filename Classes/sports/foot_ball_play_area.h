#pragma once
// The football game: the shared catch-and-dodge game with this sport's rows.

#include <memory>

#include "Classes/sports/catch_game.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class FootBall_PlayArea : public CatchGame {
  public:
    FootBall_PlayArea();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<FootBall_PlayArea> create();
};

}  // namespace tumblekin
