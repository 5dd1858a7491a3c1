#pragma once
// The chooser screens (the activity chooser, the workout chooser, the sports and the food
// chooser) are one screen read from a table: a background and a frame, a panel that drops in
// from above with a title and one picture button per destination, each alone in a menu panel.
// A press says the button's sound, bounces the button and, 0.3 s later, opens its destination;
// a second press restarts both. The back key leaves at once. Each named chooser is a thin class
// that hands its row of the chooser table (chooser_table.h) to Chooser.

#include <vector>

#include "Classes/menus/chooser_table.h"
#include "engine/math.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class Chooser : public engine::Layer {
  public:
    explicit Chooser(const ChooserTable& table) : table_(table) {}
    bool init() override;

    // The press handler of every button, chosen by tag.
    void Button_Select_Action(engine::MenuItem* item);

    void onKeyBack() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    engine::Layer* content() const { return content_; }

  private:
    void runStep(ChooserStep step);
    void BackdropCreate();
    void PanelCreate();
    void ButtonCreate(const ChooserButton& row);
    void runOperation(const ChooserButton& row, engine::MenuItem* item);
    const ChooserButton* rowOf(int tag) const;

    const ChooserTable& table_;
    engine::Vec2 lastTouch_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Layer* content_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Label* title_ = nullptr;
};

}  // namespace tumblekin
