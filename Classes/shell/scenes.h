#pragma once
// Scenes reach each other by name: the class name of the scene's own layer
// ("ChooseActivityView"). Every way out of a scene names its destination, and the scene list at
// the top of the game (Classes/scene_list.cpp) makes the scene of that name, so no scene
// includes the header of the scene it leads to.

#include <memory>
#include <span>
#include <string_view>

#include "engine/nodes/scene.h"

namespace tumblekin {

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

struct SceneEntry {
    std::string_view name;
    SceneFactory make;
};

// Every scene of the game, one entry a scene (written in Classes/scene_list.cpp).
std::span<const SceneEntry> sceneList();

// A new scene of that name, or null when no scene has it.
std::unique_ptr<engine::Scene> makeScene(std::string_view name);

// Replaces the running scene by the named one at the start of the next frame. A name that no
// scene has is a warning in the log ("scene not built yet: NAME") and the running scene stays.
void openScene(std::string_view name);

}  // namespace tumblekin
