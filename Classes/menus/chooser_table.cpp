#include "Classes/menus/chooser_table.h"

#include <cstddef>
#include <iterator>
#include <span>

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

// ---- the four choosers ----

// clang-format off
constexpr ChooserTable kTables[] = {
    // chooser           analytics screen                 steps               backdrop  greeting                    panel                         panel  title                pulse  press hides more  operation enables  back key
    {ChooseActivityView, "Tumblekin_ChooseActivityView",  kHubSteps,          One,      "Choose your activity.m4a", "choose_activity_screen.png", One,   {"Choose Activity"}, One,   true,             true,              "HelloWorld"},
    {ChooseWorkOut,      "Tumblekin_ChooseWorkOut",       kSendFirstSteps,    One,      nullptr,                    "choose_activity_screen.png", One,   {"Choose Workout"},  One,   false,            false,             "ChooseActivityView"},
    {SportsSelectView,   "Tumblekin_SportsSelectView",    kSendFirstSteps,    Full,     nullptr,                    "food_select_panel.png",      Full,  {},                  Mean,  false,            false,             "ChooseActivityView"},
    {FoodSelectView,     "Tumblekin_FoodSelectView",      kBackKeyFirstSteps, Full,     nullptr,                    "food_select_panel.png",      Full,  {},                  Mean,  false,            false,             "ChooseActivityView"},
};
// clang-format on

static_assert(rowsInKindOrder(kTables, kCount));

// ---- the buttons ----

// Every chooser's buttons in the order they are made, a chooser's rows together and the
// choosers in the order of their kind. The workouts store their own number (the tag less 100)
// in selection_view when they start. The basketball-named button opens the football game and
// the volleyball-named one the basketball game; each says the name of the game it opens.
// clang-format off
constexpr ChooserButton kButtons[] = {
    // chooser           tag  image                               position    scale sound                    operation           opens
    {ChooseActivityView, 101, "choose_activity_food_btn.png",     {297, 393}, One,  "Snacks Time.m4a",        "foodAction",       "FoodSelectView"},
    {ChooseActivityView, 102, "choose_activity_workout_btn.png",  {503, 395}, One,  "Gym Work out.m4a",       "workoutAction",    "ChooseWorkOut"},
    {ChooseActivityView, 103, "choose_activity_yoga_btn.png",     {703, 397}, One,  "YOga time.m4a",          "yogaAction",       "YogaView"},
    {ChooseActivityView, 104, "choose_activity_medicine_btn.png", {294, 223}, One,  "Healthy Protein.m4a",    "medicineAction",   "MedicalView"},
    {ChooseActivityView, 105, "choose_activity_shopping_btn.png", {501, 224}, One,  "Shopping.m4a",           "shoppingAction",   "DressupView"},
    {ChooseActivityView, 106, "choose_activity_sports_btn.png",   {702, 225}, One,  "Choose Your Sport.m4a",  "gamesAction",      "SportsSelectView"},
    {ChooseActivityView, 107, "food_select_back_btn.png",         {880, 500}, One,  "Play area Button.m4a",   "backAction",       "HelloWorld"},
    {ChooseWorkOut,      101, "choose_workout_upper_leg_1.png",   {250, 410}, One,  "Upper Leg.m4a",          "upper_legAction",  "UpperLegView"},
    {ChooseWorkOut,      102, "choose_workout_lower_leg_2.png",   {420, 410}, One,  "Lower Leg.m4a",          "lower_legAction",  "LowerLegView"},
    {ChooseWorkOut,      103, "choose_workout_cardio_3.png",      {590, 410}, One,  "Cardio.m4a",             "cardioAction",     "CardioView"},
    {ChooseWorkOut,      104, "choose_workout_chest_4.png",       {760, 410}, One,  "Chest.m4a",              "chestAction",      "ChestView"},
    {ChooseWorkOut,      105, "choose_workout_upper_arm_5.png",   {250, 225}, One,  "Upper Arm.m4a",          "upper_armAction",  "UpperArmView"},
    {ChooseWorkOut,      106, "choose_workout_lower_arm_6.png",   {420, 225}, One,  "Lower Arm.m4a",          "lower_armAction",  "LowerArmView"},
    {ChooseWorkOut,      107, "choose_workout_neck_7.png",        {590, 225}, One,  "Neck.m4a",               "neckAction",       "NeckView"},
    {ChooseWorkOut,      108, "choose_workout_abs_8.png",         {760, 225}, One,  "Abs.m4a",                "absAction",        "AbsView"},
    {ChooseWorkOut,      109, "food_select_back_btn.png",         {860, 500}, One,  "Play area Button.m4a",   "backAction",       "ChooseActivityView"},
    {SportsSelectView,   101, "sports_select_basketball_btn.png", {300, 480}, Full, "Football.m4a",           "basketballAction", "FootBall_PlayArea"},
    {SportsSelectView,   102, "sports_select_rugby_btn.png",      {600, 480}, Full, "Rugby.m4a",              "rugbyAction",      "Rugby_PlayArea"},
    {SportsSelectView,   103, "sports_select_teniss_btn.png",     {400, 250}, Full, "Tennis.m4a",             "tenissAction",     "Tennis_PlayArea"},
    {SportsSelectView,   104, "sports_select_vollyball_btn.png",  {700, 250}, Full, "Basketball.m4a",         "vollyballAction",  "BasketBall_PlayArea"},
    {SportsSelectView,   105, "food_select_back_btn.png",         {860, 500}, Mean, "Play area Button.m4a",   "backAction",       "ChooseActivityView"},
    {FoodSelectView,     101, "food_snakes_select_btn.png",       {345, 360}, Mean, "Play area Button.m4a",   "foodAction",       "FoodView"},
    {FoodSelectView,     102, "food_juices_select_btn.png",       {674, 360}, Mean, "Play area Button.m4a",   "juiceAction",      "JuiceView"},
    {FoodSelectView,     103, "food_select_back_btn.png",         {860, 500}, Mean, "Play area Button.m4a",   "backAction",       "ChooseActivityView"},
};
// clang-format on

// The rows of one chooser's buttons.
constexpr std::span<const ChooserButton> buttonsOf(ChooserKind chooser) {
    const ChooserButton* first = std::begin(kButtons);
    while (first != std::end(kButtons) && first->chooser != chooser)
        ++first;
    const ChooserButton* last = first;
    while (last != std::end(kButtons) && last->chooser == chooser)
        ++last;
    return {first, last};
}

// Every chooser's rows stand together, in the order of the kinds.
constexpr bool buttonsGroupedInKindOrder() {
    std::size_t rows = 0;
    for (std::size_t k = 0; k < kCount; ++k) {
        const std::span<const ChooserButton> rowsOfK = buttonsOf(static_cast<ChooserKind>(k));
        if (rowsOfK.empty() || rowsOfK.data() != std::begin(kButtons) + rows)
            return false;
        rows += rowsOfK.size();
    }
    return rows == std::size(kButtons);
}
static_assert(buttonsGroupedInKindOrder());

}  // namespace

const ChooserTable& chooserTable(ChooserKind kind) {
    return kTables[static_cast<std::size_t>(kind)];
}

std::span<const ChooserButton> chooserButtons(ChooserKind kind) {
    return buttonsOf(kind);
}

}  // namespace tumblekin
