#pragma once
// An image button alone in a menu of its own, the way every button of the game is built: the
// same file for the normal and the selected image, a handler, a tag, the menu at a position.

#include <cstdint>
#include <span>
#include <string>

#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item.h"

namespace tumblekin {

struct ImageButton {
    engine::MenuItemImage* item = nullptr;
    engine::Menu* menu = nullptr;
};

struct ImageButtonSpec {
    std::string image;
    engine::Vec2 position;
    int tag = engine::kNoTag;
    int z = 0;
    float scaleX = 1, scaleY = 1;
};

// In a MenuPanel (priority 0, not swallowing).
ImageButton addPanelButton(engine::Node& parent, const ImageButtonSpec& spec,
                           engine::MenuItem::Handler handler);
// In a standard engine menu (priority -128, swallowing).
ImageButton addMenuButton(engine::Node& parent, const ImageButtonSpec& spec,
                          engine::MenuItem::Handler handler);
// Sets both pictures of an image button to new sprites of `image`.
void setButtonImage(engine::MenuItemImage& item, const std::string& image);
// Switches the buttons' menus on or off.
void setButtonsEnabled(std::span<const ImageButton> buttons, bool enabled);
// Sets the buttons' own opacity (their menus stay as they are).
void setButtonsOpacity(std::span<const ImageButton> buttons, std::uint8_t opacity);

}  // namespace tumblekin
