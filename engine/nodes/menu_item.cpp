#include "engine/nodes/menu_item.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (!enabled_ || !handler_)
        return;
    // Copy: the handler may replace this item's handler or remove the item.
    Handler handler = handler_;
    handler(this);
}

void MenuItem::describe(NodeDescription& out) const {
    Node::describe(out);
    out.enabled = enabled_;
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal,
                                                     const std::string& selected, Handler handler) {
    auto item = std::make_unique<MenuItemImage>();
    item->init(normal, selected, std::move(handler));
    return item;
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, Handler handler) {
    setHandler(std::move(handler));
    setNormalImage(Sprite::create(normal));
    if (!selected.empty())
        setSelectedImage(Sprite::create(selected));
    return true;
}

Sprite* MenuItemImage::replaceImage(Sprite* old, std::unique_ptr<Sprite> image) {
    if (old)
        removeChild(old);
    if (!image)
        return nullptr;
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    image->setOpacity(opacity());
    image->setColor(color());
    return addChild(std::move(image));
}

void MenuItemImage::setNormalImage(std::unique_ptr<Sprite> image) {
    normal_ = replaceImage(normal_, std::move(image));
    setContentSize(normal_ ? normal_->contentSize() : Size{});
    updateShownImage();
}

void MenuItemImage::setSelectedImage(std::unique_ptr<Sprite> image) {
    selected_ = replaceImage(selected_, std::move(image));
    updateShownImage();
}

void MenuItemImage::setDisabledImage(std::unique_ptr<Sprite> image) {
    disabled_ = replaceImage(disabled_, std::move(image));
    updateShownImage();
}

void MenuItemImage::updateShownImage() {
    // One picture at a time: disabled, else selected while pressed, else normal.
    Sprite* shown = normal_;
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isSelected() && selected_) {
        shown = selected_;
    }
    for (Sprite* s : {normal_, selected_, disabled_}) {
        if (s)
            s->setVisible(s == shown);
    }
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateShownImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateShownImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShownImage();
}

void MenuItemImage::setOpacity(std::uint8_t o) {
    MenuItem::setOpacity(o);
    for (Sprite* s : {normal_, selected_, disabled_}) {
        if (s)
            s->setOpacity(o);
    }
}

void MenuItemImage::setColor(Color3B c) {
    MenuItem::setColor(c);
    for (Sprite* s : {normal_, selected_, disabled_}) {
        if (s)
            s->setColor(c);
    }
}

}  // namespace engine
