#pragma once
// The food chooser: feeding, juice making and a back button to the hub. The workouts open it too,
// when the character is exhausted.

#include <memory>

#include "Classes/menus/chooser.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class FoodSelectView : public Chooser {
  public:
    FoodSelectView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<FoodSelectView> create();
};

}  // namespace tumblekin
