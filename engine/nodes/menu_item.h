#pragma once
// Buttons that live in a menu. An image button shows its normal image, its selected image while
// a finger is on it, and runs its handler when the touch ends on it.

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

namespace engine {

class MenuItem : public Node {
  public:
    using Handler = std::function<void(MenuItem*)>;
    MenuItem();
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Runs the handler (only while enabled).
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item's box in its menu's space.
    Rect rect() const { return boundingBox(); }
    void describe(NodeDescription& out) const override;

  private:
    Handler handler_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemImage : public MenuItem {
  public:
    static std::unique_ptr<MenuItemImage> create(const std::string& normal,
                                                 const std::string& selected, Handler handler);
    bool init(const std::string& normal, const std::string& selected, Handler handler);

    // Replaces a picture; the item's size follows the normal image.
    void setNormalImage(std::unique_ptr<Sprite> image);
    void setSelectedImage(std::unique_ptr<Sprite> image);
    void setDisabledImage(std::unique_ptr<Sprite> image);
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selected_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // Opacity and tint reach the pictures.
    void setOpacity(std::uint8_t o) override;
    void setColor(Color3B c) override;

  private:
    Sprite* replaceImage(Sprite* old, std::unique_ptr<Sprite> image);
    void updateShownImage();
    Sprite* normal_ = nullptr;
    Sprite* selected_ = nullptr;
    Sprite* disabled_ = nullptr;
};

}  // namespace engine
