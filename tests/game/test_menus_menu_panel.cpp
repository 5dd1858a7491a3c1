// Menu panels on a chooser: a press on a panel button also reaches the screen's own touch
// callbacks, and a standard menu lying over a panel button keeps the touch to itself.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/menus/choose_activity_view.h"
#include "Classes/shell/game_state.h"
#include "Classes/widgets/image_button.h"
#include "Classes/widgets/menu_panel.h"
#include "tests/game/test_menus_support.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Puts menus on a landed hub and presses them, telling by the sounds, the log and the running
// scene who received the touch.
class MenusMenuPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        resetGameState();
        t->director().runWithScene(ChooseActivityView::scene());
        hub = menus_test::runningLayer<ChooseActivityView>(*t);
        t.sim.wait(1.6);
        t->events().clear();
        // Read only after the panel has landed, because the button moves with it.
        food = *t.sim.imageCentre("choose_activity_food_btn.png");
    }
    testing_support::TestEngine t{menus_test::placeholderPack()};
    ChooseActivityView* hub = nullptr;
    engine::Vec2 food;
};

TEST_F(MenusMenuPanel, APressOnAPanelButtonAlsoReachesTheScreen) {
    t.sim.tap(food);
    EXPECT_THAT(menus_test::sounds(*t), ElementsAre("Snacks Time.m4a"));
    char line[64];
    std::snprintf(line, sizeof line, " X : %3.0f Y : %3.0f", food.x, food.y);
    EXPECT_THAT(menus_test::logLines(*t), ElementsAre(line));
}

// The extra button lies exactly on the food button. The hub stays silent, and after 0.5 s, past
// the 0.3 s delay of a press, it is still running, so the food button never got the touch.
TEST_F(MenusMenuPanel, AStandardMenuOverAPanelButtonKeepsTheTouch) {
    int standardPresses = 0;
    addMenuButton(*hub, {.image = "menu_setting.png", .position = food, .tag = 1},
                  [&](engine::MenuItem*) { ++standardPresses; });
    t.sim.tap(food);
    EXPECT_EQ(standardPresses, 1);
    EXPECT_TRUE(menus_test::sounds(*t).empty());
    EXPECT_THAT(menus_test::logLines(*t), Not(Contains(::testing::StartsWith(" X :"))));
    t.sim.wait(0.5);
    EXPECT_EQ(menus_test::runningSceneName(*t), "ChooseActivityView");
}

TEST_F(MenusMenuPanel, APanelMadeFromOneButtonPressesItAndPassesTheTouchOn) {
    int presses = 0;
    // Clear of the hub's own buttons, which stand between x 294 and 880 and y 223 and 500.
    const engine::Vec2 empty{60, 700};
    auto panel = MenuPanel::create(engine::MenuItemImage::create(
        "menu_setting.png", "menu_setting.png", [&](engine::MenuItem*) { ++presses; }));
    ASSERT_NE(panel, nullptr);
    // Placed before it is handed over: the move leaves the local pointer empty.
    panel->setPosition(empty);
    hub->addChild(std::move(panel));
    t.sim.tap(empty);
    EXPECT_EQ(presses, 1);
    char line[64];
    // %3.0f pads to three characters, so 60 is written with a blank in front.
    std::snprintf(line, sizeof line, " X : %3.0f Y : %3.0f", empty.x, empty.y);
    EXPECT_THAT(menus_test::logLines(*t), ElementsAre(line));
}

}  // namespace
}  // namespace tumblekin
