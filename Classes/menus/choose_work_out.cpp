#include "Classes/menus/choose_work_out.h"

#include <array>

#include "Classes/menus/choose_activity_view.h"
#include "Classes/widgets/scene_holding.h"
#include "Classes/workouts/abs_view.h"
#include "Classes/workouts/cardio_view.h"
#include "Classes/workouts/chest_view.h"
#include "Classes/workouts/lower_arm_view.h"
#include "Classes/workouts/lower_leg_view.h"
#include "Classes/workouts/neck_view.h"
#include "Classes/workouts/upper_arm_view.h"
#include "Classes/workouts/upper_leg_view.h"

namespace tumblekin {

namespace {

using enum ChooserStep;
using enum DesignScale;

constexpr std::array kSteps = {NotHomeScreen, SendScreen, EnableBackKey,
                               EnableTouches, Backdrop,   DropInPanel};

// Each workout stores its own number (the tag less 100) in selection_view when it starts.
// clang-format off
const std::array<ChooserButton, 9> kButtons = {{
    // tag  image                               position    scale sound                   operation          destination
    {101, "choose_workout_upper_leg_1.png",   {250, 410}, One, "Upper Leg.m4a",         "upper_legAction", {"UpperLegView", &UpperLegView::scene}},
    {102, "choose_workout_lower_leg_2.png",   {420, 410}, One, "Lower Leg.m4a",         "lower_legAction", {"LowerLegView", &LowerLegView::scene}},
    {103, "choose_workout_cardio_3.png",      {590, 410}, One, "Cardio.m4a",            "cardioAction",    {"CardioView", &CardioView::scene}},
    {104, "choose_workout_chest_4.png",       {760, 410}, One, "Chest.m4a",             "chestAction",     {"ChestView", &ChestView::scene}},
    {105, "choose_workout_upper_arm_5.png",   {250, 225}, One, "Upper Arm.m4a",         "upper_armAction", {"UpperArmView", &UpperArmView::scene}},
    {106, "choose_workout_lower_arm_6.png",   {420, 225}, One, "Lower Arm.m4a",         "lower_armAction", {"LowerArmView", &LowerArmView::scene}},
    {107, "choose_workout_neck_7.png",        {590, 225}, One, "Neck.m4a",              "neckAction",      {"NeckView", &NeckView::scene}},
    {108, "choose_workout_abs_8.png",         {760, 225}, One, "Abs.m4a",               "absAction",       {"AbsView", &AbsView::scene}},
    {109, "food_select_back_btn.png",         {860, 500}, One, "Play area Button.m4a",  "backAction",      {"ChooseActivityView", &ChooseActivityView::scene}},
}};
// clang-format on

const ChooserTable kTable = {
    .screenName = "Tumblekin_ChooseWorkOut",
    .steps = kSteps,
    .background = "main_bg.png",
    .frame = "choose_activity_bg.png",
    .backdropScale = One,
    .greeting = nullptr,
    .panel = "choose_activity_screen.png",
    .panelScale = One,
    .title = {.text = "Choose Workout"},
    .buttons = kButtons,
    .pulseAround = One,
    .pressHidesMoreButton = false,
    .operationEnablesButton = false,
    .backKey = {"ChooseActivityView", &ChooseActivityView::scene},
};

}  // namespace

ChooseWorkOut::ChooseWorkOut() : Chooser(kTable) {}

std::unique_ptr<engine::Scene> ChooseWorkOut::scene() {
    return sceneHolding<ChooseWorkOut>();
}

std::unique_ptr<ChooseWorkOut> ChooseWorkOut::create() {
    return engine::createNode<ChooseWorkOut>();
}

}  // namespace tumblekin
