// With none of the content files present (an empty asset folder), every scene still builds,
// runs and takes touches: missing pictures are empty sprites, missing sounds are silent.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Classes/menus/choose_activity_view.h"
#include "Classes/menus/choose_work_out.h"
#include "Classes/menus/food_select_view.h"
#include "Classes/menus/hello_world.h"
#include "Classes/menus/splash_activity.h"
#include "Classes/menus/sports_select_view.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/start_entry.h"
#include "Classes/workouts/abs_view.h"
#include "Classes/workouts/cardio_view.h"
#include "Classes/workouts/chest_view.h"
#include "Classes/workouts/lower_arm_view.h"
#include "Classes/workouts/lower_leg_view.h"
#include "Classes/workouts/neck_view.h"
#include "Classes/workouts/upper_arm_view.h"
#include "Classes/workouts/upper_leg_view.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

struct SceneCase {
    const char* name;
    std::function<std::unique_ptr<engine::Scene>()> make;
};

class EmptyAssetFolder : public ::testing::TestWithParam<SceneCase> {
  protected:
    void SetUp() override { resetGameState(); }
    testing_support::TestEngine t;  // its asset folder is a fresh, empty one
};

TEST_F(EmptyAssetFolder, TheGameLaunchesOnTheSplashAndWaits) {
    startEntry(1024, 768);
    t.sim.wait(2.0);
    t.sim.tap({538, 203});  // the play button has no picture, so no size to hit
    t.sim.wait(1.0);
    ASSERT_NE(t->director().runningScene(), nullptr);
    EXPECT_EQ(t->director().runningScene()->children().front()->className(), "SplashActivity");
    EXPECT_FALSE(t->events().ofKind("log").empty()) << "missing files are reported";
}

TEST_P(EmptyAssetFolder, SceneBuildsRunsAndTakesTouches) {
    health_value = 100;
    t->director().runWithScene(GetParam().make());
    t.sim.wait(1.0);
    for (float x = 50; x < 1024; x += 150) {
        for (float y = 50; y < 768; y += 150)
            t.sim.tap({x, y});
    }
    t.sim.wait(5.0);
    t.sim.back();
    t.sim.wait(1.0);
    EXPECT_NE(t->director().runningScene(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EmptyAssetFolder,
                         ::testing::Values(SceneCase{"SplashActivity", &SplashActivity::scene},
                                           SceneCase{"HelloWorld", &HelloWorld::scene},
                                           SceneCase{"ChooseActivityView",
                                                     &ChooseActivityView::scene},
                                           SceneCase{"ChooseWorkOut", &ChooseWorkOut::scene},
                                           SceneCase{"SportsSelectView", &SportsSelectView::scene},
                                           SceneCase{"FoodSelectView", &FoodSelectView::scene},
                                           SceneCase{"AbsView", &AbsView::scene},
                                           SceneCase{"CardioView", &CardioView::scene},
                                           SceneCase{"ChestView", &ChestView::scene},
                                           SceneCase{"NeckView", &NeckView::scene},
                                           SceneCase{"LowerArmView", &LowerArmView::scene},
                                           SceneCase{"UpperArmView", &UpperArmView::scene},
                                           SceneCase{"LowerLegView", &LowerLegView::scene},
                                           SceneCase{"UpperLegView", &UpperLegView::scene}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tumblekin
