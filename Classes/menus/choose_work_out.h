#pragma once
// The workout chooser: eight body-part buttons, each naming its part aloud and opening its workout,
// and a back button to the hub.

#include <memory>

#include "Classes/menus/chooser.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class ChooseWorkOut : public Chooser {
  public:
    ChooseWorkOut();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<ChooseWorkOut> create();
};

}  // namespace tumblekin
