// The scene list: every scene of the game, made from its name. This is the one file that knows
// the scene classes; the scenes only name the scenes they lead to (Classes/shell/scenes.h).

#include "Classes/care/dressup_view.h"
#include "Classes/care/food_view.h"
#include "Classes/care/juice_view.h"
#include "Classes/care/medical_view.h"
#include "Classes/menus/choose_activity_view.h"
#include "Classes/menus/choose_work_out.h"
#include "Classes/menus/food_select_view.h"
#include "Classes/menus/hello_world.h"
#include "Classes/menus/splash_activity.h"
#include "Classes/menus/sports_select_view.h"
#include "Classes/shell/scenes.h"
#include "Classes/sports/basket_ball_play_area.h"
#include "Classes/sports/foot_ball_play_area.h"
#include "Classes/sports/rugby_play_area.h"
#include "Classes/sports/tennis_play_area.h"
#include "Classes/workouts/abs_view.h"
#include "Classes/workouts/cardio_view.h"
#include "Classes/workouts/chest_view.h"
#include "Classes/workouts/lower_arm_view.h"
#include "Classes/workouts/lower_leg_view.h"
#include "Classes/workouts/neck_view.h"
#include "Classes/workouts/upper_arm_view.h"
#include "Classes/workouts/upper_leg_view.h"
#include "Classes/yoga/yoga_view.h"

namespace tumblekin {

namespace {

// In the order a player meets them: the splash and the title, the choosers, the activities.
// clang-format off
constexpr SceneEntry kScenes[] = {
    // name                  makes
    {"SplashActivity",       &SplashActivity::scene},
    {"HelloWorld",           &HelloWorld::scene},
    {"ChooseActivityView",   &ChooseActivityView::scene},
    {"ChooseWorkOut",        &ChooseWorkOut::scene},
    {"SportsSelectView",     &SportsSelectView::scene},
    {"FoodSelectView",       &FoodSelectView::scene},
    {"UpperLegView",         &UpperLegView::scene},
    {"LowerLegView",         &LowerLegView::scene},
    {"CardioView",           &CardioView::scene},
    {"ChestView",            &ChestView::scene},
    {"UpperArmView",         &UpperArmView::scene},
    {"LowerArmView",         &LowerArmView::scene},
    {"NeckView",             &NeckView::scene},
    {"AbsView",              &AbsView::scene},
    {"YogaView",             &YogaView::scene},
    {"FoodView",             &FoodView::scene},
    {"JuiceView",            &JuiceView::scene},
    {"MedicalView",          &MedicalView::scene},
    {"DressupView",          &DressupView::scene},
    {"BasketBall_PlayArea",  &BasketBall_PlayArea::scene},
    {"FootBall_PlayArea",    &FootBall_PlayArea::scene},
    {"Rugby_PlayArea",       &Rugby_PlayArea::scene},
    {"Tennis_PlayArea",      &Tennis_PlayArea::scene},
};
// clang-format on

}  // namespace

std::span<const SceneEntry> sceneList() {
    return kScenes;
}

}  // namespace tumblekin
