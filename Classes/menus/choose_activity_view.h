#pragma once
// The hub: six activity buttons and a back button to the title screen

#include <memory>

#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class ChooseActivityView : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<ChooseActivityView> create();
};

}  // namespace tumblekin
