#pragma once
// The sports chooser: four sports games and a back button to the hub

#include <memory>

#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class SportsSelectView : public engine::Layer {
  public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<SportsSelectView> create();
};

}  // namespace tumblekin
