#pragma once
// A group of buttons. On stage with touch enabled it registers as a targeted touch handler at
// priority -128 that swallows what it claims. Touch began selects the item under the finger and
// claims the touch, moved follows the finger, ended activates the item if the finger is still
// on it. Subclasses may change the registration and the touch handling.

#include <memory>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/menu_item.h"
#include "engine/touch_dispatcher.h"

namespace engine {

class Menu : public Layer, public TouchTarget {
  public:
    static constexpr int kDefaultPriority = -128;
    using Items = std::vector<std::unique_ptr<MenuItem>>;

    Menu();
    ~Menu() override;
    static std::unique_ptr<Menu> create() { return createWithArray({}); }
    template <class... I>
    static std::unique_ptr<Menu> createWithItems(std::unique_ptr<I>... items) {
        Items list;
        (list.push_back(std::move(items)), ...);
        return createWithArray(std::move(list));
    }
    static std::unique_ptr<Menu> createWithArray(Items items);
    // Puts the items in the menu (centred on the menu's position) and enables touch.
    bool initWithArray(Items items);
    MenuItem* addItem(std::unique_ptr<MenuItem> item, int z = 0, int tag = kNoTag);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);
    // The visible, enabled item under the touch, or null.
    MenuItem* itemForTouch(const Touch& touch) const;
    MenuItem* selectedItem() const { return selectedItem_; }
    bool isTracking() const { return tracking_; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    void describe(NodeDescription& out) const override;

  protected:
    void registerWithTouchDispatcher() override;
    // True when the menu and every ancestor are visible.
    bool isShownOnScreen() const;
    void setSelectedItem(MenuItem* item) { selectedItem_ = item; }
    void setTracking(bool t) { tracking_ = t; }

  private:
    std::vector<MenuItem*> items() const;
    bool enabled_ = true;
    bool tracking_ = false;
    MenuItem* selectedItem_ = nullptr;
};

}  // namespace engine
