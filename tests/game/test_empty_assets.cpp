// With none of the content files present (an empty asset folder), every scene still builds,
// runs and takes touches: missing pictures are empty sprites, missing sounds are silent.

#include <gtest/gtest.h>

#include <string>

#include "Classes/shell/game_state.h"
#include "Classes/shell/scenes.h"
#include "Classes/shell/start_entry.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

class EmptyAssetFolder : public ::testing::TestWithParam<SceneEntry> {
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

// Every scene of the game.
INSTANTIATE_TEST_SUITE_P(Scenes, EmptyAssetFolder,
                         ::testing::ValuesIn(sceneList().begin(), sceneList().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tumblekin
