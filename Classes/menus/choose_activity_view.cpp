#include "Classes/menus/choose_activity_view.h"

#include <array>

#include "Classes/care/dressup_view.h"
#include "Classes/care/medical_view.h"
#include "Classes/menus/choose_work_out.h"
#include "Classes/menus/food_select_view.h"
#include "Classes/menus/hello_world.h"
#include "Classes/widgets/scene_holding.h"
#include "Classes/menus/sports_select_view.h"
#include "Classes/yoga/yoga_view.h"

namespace tumblekin {

namespace {

using enum ChooserStep;
using enum DesignScale;

constexpr std::array kSteps = {NotHomeScreen, ShowMoreButton, FullScreenAd,
                               EnableBackKey, EnableTouches,  Backdrop,
                               Greeting,      DropInPanel,    SendScreen};

// clang-format off
const std::array<ChooserButton, 7> kButtons = {{
    // tag  image                               position    scale sound                    operation         destination
    {101, "choose_activity_food_btn.png",     {297, 393}, One, "Snacks Time.m4a",        "foodAction",     {"FoodSelectView", &FoodSelectView::scene}},
    {102, "choose_activity_workout_btn.png",  {503, 395}, One, "Gym Work out.m4a",       "workoutAction",  {"ChooseWorkOut", &ChooseWorkOut::scene}},
    {103, "choose_activity_yoga_btn.png",     {703, 397}, One, "YOga time.m4a",          "yogaAction",     {"YogaView", &YogaView::scene}},
    {104, "choose_activity_medicine_btn.png", {294, 223}, One, "Healthy Protein.m4a",    "medicineAction", {"MedicalView", &MedicalView::scene}},
    {105, "choose_activity_shopping_btn.png", {501, 224}, One, "Shopping.m4a",           "shoppingAction", {"DressupView", &DressupView::scene}},
    {106, "choose_activity_sports_btn.png",   {702, 225}, One, "Choose Your Sport.m4a",  "gamesAction",    {"SportsSelectView", &SportsSelectView::scene}},
    {107, "food_select_back_btn.png",         {880, 500}, One, "Play area Button.m4a",   "backAction",     {"HelloWorld", &HelloWorld::scene}},
}};
// clang-format on

const ChooserTable kTable = {
    .screenName = "Tumblekin_ChooseActivityView",
    .steps = kSteps,
    .background = "main_bg.png",
    .frame = "choose_activity_bg.png",
    .backdropScale = One,
    .greeting = "Choose your activity.m4a",
    .panel = "choose_activity_screen.png",
    .panelScale = One,
    .title = {.text = "Choose Activity"},
    .buttons = kButtons,
    .pulseAround = One,
    .pressHidesMoreButton = true,
    .operationEnablesButton = true,
    .backKey = {"HelloWorld", &HelloWorld::scene},
};

}  // namespace

ChooseActivityView::ChooseActivityView() : Chooser(kTable) {}

std::unique_ptr<engine::Scene> ChooseActivityView::scene() {
    return sceneHolding<ChooseActivityView>();
}

std::unique_ptr<ChooseActivityView> ChooseActivityView::create() {
    return engine::createNode<ChooseActivityView>();
}

}  // namespace tumblekin
