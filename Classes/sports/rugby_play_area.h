#pragma once
// The rugby game: the shared catch-and-dodge game with this sport's rows.

#include <memory>

#include "Classes/sports/catch_game.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class Rugby_PlayArea : public CatchGame {
  public:
    Rugby_PlayArea();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<Rugby_PlayArea> create();
};

}  // namespace tumblekin
