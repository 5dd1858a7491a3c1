#pragma once
// The hub: six picture buttons lead to the activities (food, workout, yoga, medicine, shopping,
// sports) and a back button returns to the title screen. Every visit asks the host for a
// full-screen advertisement and says "Choose your activity.m4a".

#include <memory>

#include "Classes/menus/chooser.h"
#include "engine/nodes/scene.h"

namespace tumblekin {

class ChooseActivityView : public Chooser {
  public:
    ChooseActivityView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<ChooseActivityView> create();
};

}  // namespace tumblekin
