/*
 * Finds a scene by scanning the scene list, first match winning, and hands its ownership to the
 * director.
 */
#include "Classes/shell/scenes.h"

#include <utility>

#include "engine/engine.h"
#include "engine/services/log.h"

namespace tumblekin {

std::unique_ptr<engine::Scene> makeScene(std::string_view name) {
    for (const SceneEntry& entry : sceneList()) {
        if (entry.name == name)
            return entry.make();
    }
    return nullptr;
}

void openScene(std::string_view name) {
    auto scene = makeScene(name);
    if (!scene) {
        // A string_view may lack a terminating null, so its length is passed too.
        engine::warn("scene not built yet: %.*s", static_cast<int>(name.size()), name.data());
        return;
    }
    engine::director().replaceScene(std::move(scene));
}

}  // namespace tumblekin
