#pragma once
// The food chooser: feeding, juice making and a back button to the hub

#include <memory>

#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class FoodSelectView : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<FoodSelectView> create();
};

}  // namespace tumblekin
