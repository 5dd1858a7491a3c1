/*
 * Builds single-button menus and changes their pictures, touch response and opacity. Both public
 * builders share one template and differ only in the menu class, which decides how touches are
 * registered.
 */
#include "Classes/widgets/image_button.h"

#include "Classes/widgets/menu_panel.h"

namespace tumblekin {

using namespace engine;

namespace {

template <class MenuType>
ImageButton addButton(Node& parent, const ImageButtonSpec& spec, MenuItem::Handler handler) {
    auto item = MenuItemImage::create(spec.image, spec.image, std::move(handler));
    item->setScale(spec.scaleX, spec.scaleY);
    item->setTag(spec.tag);
    // Raw pointers are taken before ownership moves: the menu takes the item, the parent takes the
    // menu. The returned pair owns nothing and must not outlive them.
    MenuItemImage* raw = item.get();
    Menu::Items items;
    items.push_back(std::move(item));
    std::unique_ptr<Menu> menu = MenuType::createWithArray(std::move(items));
    menu->setPosition(spec.position);
    Menu* menuRaw = parent.addChild(std::move(menu), spec.z);
    return {raw, menuRaw};
}

}  // namespace

ImageButton addPanelButton(Node& parent, const ImageButtonSpec& spec, MenuItem::Handler handler) {
    return addButton<MenuPanel>(parent, spec, std::move(handler));
}

ImageButton addMenuButton(Node& parent, const ImageButtonSpec& spec, MenuItem::Handler handler) {
    return addButton<Menu>(parent, spec, std::move(handler));
}

void setButtonImage(MenuItemImage& item, const std::string& image) {
    // Each state gets a sprite of its own, since ownership of each is handed over separately.
    item.setNormalImage(Sprite::create(image));
    item.setSelectedImage(Sprite::create(image));
}

void setButtonsEnabled(std::span<const ImageButton> buttons, bool enabled) {
    // The menu is switched rather than the item, so the item's own enabled flag stays untouched.
    for (const ImageButton& button : buttons)
        button.menu->setEnabled(enabled);
}

void setButtonsOpacity(std::span<const ImageButton> buttons, std::uint8_t opacity) {
    for (const ImageButton& button : buttons)
        button.item->setOpacity(opacity);
}

}  // namespace tumblekin
