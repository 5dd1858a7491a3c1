#include "Classes/menus/sports_select_view.h"

#include <array>

#include "Classes/menus/choose_activity_view.h"
#include "Classes/widgets/scene_holding.h"
#include "Classes/sports/basket_ball_play_area.h"
#include "Classes/sports/foot_ball_play_area.h"
#include "Classes/sports/rugby_play_area.h"
#include "Classes/sports/tennis_play_area.h"

namespace tumblekin {

namespace {

using enum ChooserStep;
using enum DesignScale;

constexpr std::array kSteps = {NotHomeScreen, SendScreen, EnableBackKey,
                               EnableTouches, Backdrop,   DropInPanel};

// The basketball-named button opens the football game and the volleyball-named one the
// basketball game; each says the name of the game it opens.
// clang-format off
const std::array<ChooserButton, 5> kButtons = {{
    // tag  image                               position    scale sound                   operation          destination
    {101, "sports_select_basketball_btn.png", {300, 480}, Full, "Football.m4a",          "basketballAction", {"FootBall_PlayArea", &FootBall_PlayArea::scene}},
    {102, "sports_select_rugby_btn.png",      {600, 480}, Full, "Rugby.m4a",             "rugbyAction",      {"Rugby_PlayArea", &Rugby_PlayArea::scene}},
    {103, "sports_select_teniss_btn.png",     {400, 250}, Full, "Tennis.m4a",            "tenissAction",     {"Tennis_PlayArea", &Tennis_PlayArea::scene}},
    {104, "sports_select_vollyball_btn.png",  {700, 250}, Full, "Basketball.m4a",        "vollyballAction",  {"BasketBall_PlayArea", &BasketBall_PlayArea::scene}},
    {105, "food_select_back_btn.png",         {860, 500}, Mean, "Play area Button.m4a",  "backAction",       {"ChooseActivityView", &ChooseActivityView::scene}},
}};
// clang-format on

const ChooserTable kTable = {
    .screenName = "Tumblekin_SportsSelectView",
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

SportsSelectView::SportsSelectView() : Chooser(kTable) {}

std::unique_ptr<engine::Scene> SportsSelectView::scene() {
    return sceneHolding<SportsSelectView>();
}

std::unique_ptr<SportsSelectView> SportsSelectView::create() {
    return engine::createNode<SportsSelectView>();
}

}  // namespace tumblekin
