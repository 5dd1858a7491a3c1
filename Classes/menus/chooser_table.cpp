#include "Classes/menus/chooser_table.h"

#include <cstddef>

#include "Classes/widgets/table_order.h"

namespace tumblekin {

namespace {

using enum ChooserKind;
using enum ChooserStep;
using enum DesignScale;
constexpr std::size_t kCount = static_cast<std::size_t>(Count);

// ---- the initialisers' steps ----

// The hub asks the host for an advertisement and greets the player; it sends its screen last.
constexpr ChooserStep kHubSteps[] = {NotHomeScreen, ShowMoreButton, FullScreenAd,
                                     EnableBackKey, EnableTouches,  Backdrop,
                                     Greeting,      DropInPanel,    SendScreen};
constexpr ChooserStep kSendFirstSteps[] = {NotHomeScreen, SendScreen, EnableBackKey,
                                           EnableTouches, Backdrop,   DropInPanel};
// The back key is on before the analytics screen is sent; touches only after it.
constexpr ChooserStep kBackKeyFirstSteps[] = {NotHomeScreen, EnableBackKey, SendScreen,
                                              EnableTouches, Backdrop,      DropInPanel};

// ---- the buttons ----

// clang-format off
constexpr ChooserButton kHubButtons[] = {
    // tag  image                               position    scale sound                    operation          opens
    {101, "choose_activity_food_btn.png",     {297, 393}, One,  "Snacks Time.m4a",        "foodAction",      "FoodSelectView"},
    {102, "choose_activity_workout_btn.png",  {503, 395}, One,  "Gym Work out.m4a",       "workoutAction",   "ChooseWorkOut"},
    {103, "choose_activity_yoga_btn.png",     {703, 397}, One,  "YOga time.m4a",          "yogaAction",      "YogaView"},
    {104, "choose_activity_medicine_btn.png", {294, 223}, One,  "Healthy Protein.m4a",    "medicineAction",  "MedicalView"},
    {105, "choose_activity_shopping_btn.png", {501, 224}, One,  "Shopping.m4a",           "shoppingAction",  "DressupView"},
    {106, "choose_activity_sports_btn.png",   {702, 225}, One,  "Choose Your Sport.m4a",  "gamesAction",     "SportsSelectView"},
    {107, "food_select_back_btn.png",         {880, 500}, One,  "Play area Button.m4a",   "backAction",      "HelloWorld"},
};

// Each workout stores its own number (the tag less 100) in selection_view when it starts.
constexpr ChooserButton kWorkoutButtons[] = {
    {101, "choose_workout_upper_leg_1.png",   {250, 410}, One,  "Upper Leg.m4a",          "upper_legAction", "UpperLegView"},
    {102, "choose_workout_lower_leg_2.png",   {420, 410}, One,  "Lower Leg.m4a",          "lower_legAction", "LowerLegView"},
    {103, "choose_workout_cardio_3.png",      {590, 410}, One,  "Cardio.m4a",             "cardioAction",    "CardioView"},
    {104, "choose_workout_chest_4.png",       {760, 410}, One,  "Chest.m4a",              "chestAction",     "ChestView"},
    {105, "choose_workout_upper_arm_5.png",   {250, 225}, One,  "Upper Arm.m4a",          "upper_armAction", "UpperArmView"},
    {106, "choose_workout_lower_arm_6.png",   {420, 225}, One,  "Lower Arm.m4a",          "lower_armAction", "LowerArmView"},
    {107, "choose_workout_neck_7.png",        {590, 225}, One,  "Neck.m4a",               "neckAction",      "NeckView"},
    {108, "choose_workout_abs_8.png",         {760, 225}, One,  "Abs.m4a",                "absAction",       "AbsView"},
    {109, "food_select_back_btn.png",         {860, 500}, One,  "Play area Button.m4a",   "backAction",      "ChooseActivityView"},
};

// The basketball-named button opens the football game and the volleyball-named one the
// basketball game; each says the name of the game it opens.
constexpr ChooserButton kSportsButtons[] = {
    {101, "sports_select_basketball_btn.png", {300, 480}, Full, "Football.m4a",           "basketballAction", "FootBall_PlayArea"},
    {102, "sports_select_rugby_btn.png",      {600, 480}, Full, "Rugby.m4a",              "rugbyAction",      "Rugby_PlayArea"},
    {103, "sports_select_teniss_btn.png",     {400, 250}, Full, "Tennis.m4a",             "tenissAction",     "Tennis_PlayArea"},
    {104, "sports_select_vollyball_btn.png",  {700, 250}, Full, "Basketball.m4a",         "vollyballAction",  "BasketBall_PlayArea"},
    {105, "food_select_back_btn.png",         {860, 500}, Mean, "Play area Button.m4a",   "backAction",       "ChooseActivityView"},
};

constexpr ChooserButton kFoodButtons[] = {
    {101, "food_snakes_select_btn.png",       {345, 360}, Mean, "Play area Button.m4a",   "foodAction",      "FoodView"},
    {102, "food_juices_select_btn.png",       {674, 360}, Mean, "Play area Button.m4a",   "juiceAction",     "JuiceView"},
    {103, "food_select_back_btn.png",         {860, 500}, Mean, "Play area Button.m4a",   "backAction",      "ChooseActivityView"},
};

// ---- the four choosers ----

constexpr ChooserTable kTables[] = {
    // chooser           analytics screen                 steps               backdrop  greeting                    panel                         panel  title                buttons          pulse  press hides more  operation enables  back key
    {ChooseActivityView, "Tumblekin_ChooseActivityView",  kHubSteps,          One,      "Choose your activity.m4a", "choose_activity_screen.png", One,   {"Choose Activity"}, kHubButtons,     One,   true,             true,              "HelloWorld"},
    {ChooseWorkOut,      "Tumblekin_ChooseWorkOut",       kSendFirstSteps,    One,      nullptr,                    "choose_activity_screen.png", One,   {"Choose Workout"},  kWorkoutButtons, One,   false,            false,             "ChooseActivityView"},
    {SportsSelectView,   "Tumblekin_SportsSelectView",    kSendFirstSteps,    Full,     nullptr,                    "food_select_panel.png",      Full,  {},                  kSportsButtons,  Mean,  false,            false,             "ChooseActivityView"},
    {FoodSelectView,     "Tumblekin_FoodSelectView",      kBackKeyFirstSteps, Full,     nullptr,                    "food_select_panel.png",      Full,  {},                  kFoodButtons,    Mean,  false,            false,             "ChooseActivityView"},
};
// clang-format on

static_assert(rowsInKindOrder(kTables, kCount));

}  // namespace

const ChooserTable& chooserTable(ChooserKind kind) {
    return kTables[static_cast<std::size_t>(kind)];
}

}  // namespace tumblekin
