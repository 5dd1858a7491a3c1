/*
 * Lays out items around the menu's position and turns one touch at a time into a press of one of
 * them. onTouchBegan() picks the item and starts tracking; moves shift the selection to whichever
 * item is under the finger, or to none; the end activates the selected item, while a cancel only
 * unselects it. selectedItem_ may therefore be null during tracking, when the finger has slid off
 * the items.
 */
#include "engine/nodes/menu.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Menu::Menu() = default;
Menu::~Menu() = default;

std::unique_ptr<Menu> Menu::createWithArray(Items items) {
    auto menu = std::make_unique<Menu>();
    if (!menu->initWithArray(std::move(items)))
        return nullptr;
    return menu;
}

bool Menu::initWithArray(Items items) {
    if (!Layer::init())
        return false;
    setTouchEnabled(true);
    // The menu's position is the centre of the canvas-sized menu; items sit around it.
    setPosition(director().winSize().width / 2, director().winSize().height / 2);
    setAnchorPoint({0.5f, 0.5f});
    for (auto& item : items)
        addItem(std::move(item));
    return true;
}

MenuItem* Menu::addItem(std::unique_ptr<MenuItem> item, int z, int tag) {
    return addChild(std::move(item), z, tag);
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> list;
    for (Node* child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child))
            list.push_back(item);
    }
    return list;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    auto list = items();
    // Starts at minus one padding because the loop adds one per item, one more than there are
    // gaps. Widths 100 and 60 with padding 10 give 170, so x starts at -85 and the items are
    // placed at -35 and 55.
    float width = -padding;
    for (MenuItem* item : list)
        width += item->contentSize().width * item->scaleX() + padding;
    float x = -width / 2;
    for (MenuItem* item : list) {
        float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    auto list = items();
    float height = -padding;
    for (MenuItem* item : list)
        height += item->contentSize().height * item->scaleY() + padding;
    // Works down from the top, since y points up: heights 40 and 20 with padding 10 give 70, so y
    // starts at 35 and the items land at 15 and -25.
    float y = height / 2;
    for (MenuItem* item : list) {
        float h = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::registerWithTouchDispatcher() {
    current().touches().addTargeted(this, kDefaultPriority, /*swallows=*/true);
}

bool Menu::isShownOnScreen() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible())
            return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(const Touch& touch) const {
    const Vec2 point = touch.location();
    for (MenuItem* item : items()) {
        if (!item->isVisible() || !item->isEnabled())
            continue;
        // In the item's own space the box starts at 0,0, wherever the item sits. Where boxes
        // overlap, the first in child order wins.
        const Vec2 local = item->convertToNodeSpace(point);
        const Rect box{{0, 0}, item->contentSize()};
        if (box.size.width > 0 && box.size.height > 0 && box.containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch& touch) {
    // While one touch is tracked a second finger is refused, so it cannot change the selection.
    if (tracking_ || !enabled_ || !isShownOnScreen())
        return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_)
        return false;
    selectedItem_->selected();
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    if (!tracking_)
        return;
    MenuItem* under = itemForTouch(touch);
    if (under == selectedItem_)
        return;
    if (selectedItem_)
        selectedItem_->unselected();
    selectedItem_ = under;
    if (selectedItem_)
        selectedItem_->selected();
}

void Menu::onTouchEnded(Touch&) {
    if (!tracking_)
        return;
    tracking_ = false;
    // Tracking and selection are cleared before activate(), whose effects may reach back into this
    // menu; no member is read after it.
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch&) {
    if (!tracking_)
        return;
    tracking_ = false;
    if (selectedItem_)
        selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::describe(NodeDescription& out) const {
    Layer::describe(out);
    out.enabled = enabled_;
}

}  // namespace engine
