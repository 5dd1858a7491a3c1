#pragma once
// The workout chooser: eight body-part buttons and a back button to the hub

#include <memory>

#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class ChooseWorkOut : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<ChooseWorkOut> create();
};

}  // namespace tumblekin
