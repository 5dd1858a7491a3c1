#pragma once
// The sports chooser: the four catch-and-dodge games and a back button to the hub.

#include <memory>

#include "Classes/menus/chooser.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class SportsSelectView : public Chooser {
  public:
    SportsSelectView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<SportsSelectView> create();
};

}  // namespace tumblekin
