/*
 * Creates a menu that listens at its own priority and lets touches pass on to later listeners.
 */
#include "Classes/widgets/menu_panel.h"

#include "engine/engine.h"

namespace tumblekin {

std::unique_ptr<MenuPanel> MenuPanel::createWithArray(Items items) {
    auto panel = std::make_unique<MenuPanel>();
    // A failed initialisation destroys the panel and returns null.
    if (!panel->initWithArray(std::move(items)))
        return nullptr;
    return panel;
}

void MenuPanel::registerWithTouchDispatcher() {
    engine::current().touches().addTargeted(this, kPriority, /*swallows=*/false);
}

}  // namespace tumblekin
