#include "Classes/menus/food_select_view.h"

#include <array>

#include "Classes/care/food_view.h"
#include "Classes/care/juice_view.h"
#include "Classes/menus/choose_activity_view.h"
#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

namespace {

using enum ChooserStep;
using enum DesignScale;

// The back key is on before the analytics screen is sent; touches only after it.
constexpr std::array kSteps = {NotHomeScreen, EnableBackKey, SendScreen,
                               EnableTouches, Backdrop,      DropInPanel};

// clang-format off
const std::array<ChooserButton, 3> kButtons = {{
    // tag  image                               position    scale sound                   operation      destination
    {101, "food_snakes_select_btn.png",       {345, 360}, Mean, "Play area Button.m4a",  "foodAction",  {"FoodView", &FoodView::scene}},
    {102, "food_juices_select_btn.png",       {674, 360}, Mean, "Play area Button.m4a",  "juiceAction", {"JuiceView", &JuiceView::scene}},
    {103, "food_select_back_btn.png",         {860, 500}, Mean, "Play area Button.m4a",  "backAction",  {"ChooseActivityView", &ChooseActivityView::scene}},
}};
// clang-format on

const ChooserTable kTable = {
    .screenName = "Tumblekin_FoodSelectView",
    .steps = kSteps,
    .background = "main_bg.png",
    .frame = "choose_activity_bg.png",
    .backdropScale = Full,
    .greeting = nullptr,
    .panel = "food_select_panel.png",
    .panelScale = Full,
    .title = {.text = nullptr},
    .buttons = kButtons,
    .pulseAround = Mean,
    .pressHidesMoreButton = false,
    .operationEnablesButton = false,
    .backKey = {"ChooseActivityView", &ChooseActivityView::scene},
};

}  // namespace

FoodSelectView::FoodSelectView() : Chooser(kTable) {}

std::unique_ptr<engine::Scene> FoodSelectView::scene() {
    return sceneHolding<FoodSelectView>();
}

std::unique_ptr<FoodSelectView> FoodSelectView::create() {
    return engine::createNode<FoodSelectView>();
}

}  // namespace tumblekin
