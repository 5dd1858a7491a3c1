#pragma once
// The menu that holds most big picture buttons. It behaves like the engine's menu but takes
// touches at priority 0 without swallowing them, so the scene under it still gets every touch,
// including those that press one of its buttons; a standard menu (-128) is asked first.

#include <memory>

#include "engine/nodes/menu.h"

namespace tumblekin {

class MenuPanel : public engine::Menu {
  public:
    static constexpr int kPriority = 0;

    // The game always passes one button.
    template <class... I>
    static std::unique_ptr<MenuPanel> create(std::unique_ptr<I>... items) {
        return createWithItems(std::move(items)...);
    }
    // Collects the buttons into an array for createWithArray.
    template <class... I>
    static std::unique_ptr<MenuPanel> createWithItems(std::unique_ptr<I>... items) {
        Items list;
        (list.push_back(std::move(items)), ...);
        return createWithArray(std::move(list));
    }
    // Null when the menu cannot be initialised.
    static std::unique_ptr<MenuPanel> createWithArray(Items items);

  protected:
    void registerWithTouchDispatcher() override;
};

}  // namespace tumblekin
