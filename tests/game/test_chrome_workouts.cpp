// The chrome as the workouts carry it: the settings button on the menu button's spot in the
// cardio and chest workouts, out of reach elsewhere; the menu button and the back key.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/shell/game_state.h"
#include "Classes/workouts/abs_view.h"
#include "Classes/workouts/cardio_view.h"
#include "Classes/workouts/chest_view.h"
#include "Classes/workouts/workout_scene.h"
#include "tests/game/workout_fixture.h"

namespace tumblekin {
namespace {

using workout_test::Lines;

// On the settings picture but off the narrower menu button drawn over it.
constexpr engine::Vec2 kSettingsEdge{981, 635};
// Also the resting place of the settings button in the cardio and chest workouts, and the spot
// where the closed column ends up. kSettingsEdge lies 41 points to the right, just past the menu
// button, which is drawn at 0.8 of its width.
constexpr engine::Vec2 kMenuButton{940, 635};

class ChromeInWorkouts : public ::testing::Test, public workout_test::WorkoutFixture {
  protected:
    // The cast is unchecked, so this may be called only while a workout is running, not after an
    // exit to the chooser.
    ActivityChrome& chrome() { return static_cast<WorkoutScene&>(layer()).chrome(); }
    int count(const Lines& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // In the order in which the buttons move: level, home, sound. The tests index their expected
    // heights the same way. The pointers belong to the running scene and are fetched anew on each
    // call.
    std::vector<engine::Menu*> column() {
        return {chrome().levelButton().menu, chrome().homeButton().menu,
                chrome().soundButton().menu};
    }
};

TEST_F(ChromeInWorkouts, CardioSettingsButtonOpensAndClosesTheColumn) {
    start(&CardioView::scene);
    t.sim.tap(kSettingsEdge);
    EXPECT_EQ(count(sounds(), "Setting Button click.m4a"), 1);
    t.sim.wait(1.5);
    // Steps of 115 down from the menu button at 635.
    const float open[] = {520, 405, 290};
    for (int i = 0; i < 3; ++i) {
        // The first opening starts 100000000 points away and still lands exactly.
        EXPECT_FLOAT_EQ(column()[i]->position().x, 940);
        EXPECT_FLOAT_EQ(column()[i]->position().y, open[i]);
        EXPECT_TRUE(column()[i]->isVisible());
    }
    t.sim.tap(kSettingsEdge);
    t.sim.wait(1.5);
    for (engine::Menu* m : column()) {
        // Closed, the buttons stay behind the menu button instead of returning to the far spot, so
        // a later opening starts from here.
        EXPECT_EQ(m->position(), kMenuButton);
        EXPECT_FALSE(m->isVisible());
    }
    EXPECT_EQ(sceneName(), "CardioView");
}

TEST_F(ChromeInWorkouts, TheColumnMovesOneButtonAfterAnotherEveryTenthOfASecond) {
    start(&CardioView::scene);
    const engine::Vec2 far{100000000, 100000000};
    // Opening: level, home and sound leave the far spot 0.1, 0.2 and 0.3 s after the tap.
    t.sim.down(kSettingsEdge);
    t.sim.frames(1);
    t.sim.up(kSettingsEdge);
    // Between the first start at 0.1 s and the second at 0.2 s. The next wait leads to 0.25 s,
    // between the second and the third.
    t.sim.wait(0.15);
    EXPECT_NE(column()[0]->position(), far);
    EXPECT_EQ(column()[1]->position(), far);
    t.sim.wait(0.1);
    EXPECT_NE(column()[1]->position(), far);
    EXPECT_EQ(column()[2]->position(), far);
    t.sim.wait(1.5);

    // Closing, in the same order, each first backs away from the menu button (back-in easing)
    // on its way up to it.
    t.sim.down(kSettingsEdge);
    t.sim.frames(1);
    t.sim.up(kSettingsEdge);
    t.sim.wait(0.15);
    // Below its open place although it is bound for 635 above, which shows the backing off. The
    // home button has not started yet and still stands exactly at 405.
    EXPECT_LT(column()[0]->position().y, 520);
    EXPECT_FLOAT_EQ(column()[1]->position().y, 405);
    t.sim.wait(0.1);
    EXPECT_LT(column()[1]->position().y, 405);
    EXPECT_FLOAT_EQ(column()[2]->position().y, 290);
    for (engine::Menu* m : column())
        EXPECT_TRUE(m->isVisible());  // hidden only when it has arrived
}

TEST_F(ChromeInWorkouts, OpeningAgainEachButtonDropsPastItsPlaceAndComesBack) {
    start(&CardioView::scene);
    t.sim.tap(kSettingsEdge);
    t.sim.wait(1.5);
    t.sim.tap(kSettingsEdge);
    t.sim.wait(1.5);
    t.sim.tap(kSettingsEdge);  // from the settings button's spot this time
    const float open[] = {520, 405, 290};
    // Starts at the height the buttons leave from, so the lowest point found is one reached on the
    // way down.
    float lowest[] = {635, 635, 635};
    for (int frame = 0; frame < 90; ++frame) {
        t.sim.frames(1);
        for (int i = 0; i < 3; ++i)
            lowest[i] = std::min(lowest[i], column()[i]->position().y);
    }
    for (int i = 0; i < 3; ++i) {
        // The drop must pass the place by more than 5 percent of the way: for level that is 520 -
        // 0.05 * 115 = 514.25, for sound 290 - 0.05 * 345 = 272.75.
        EXPECT_LT(lowest[i], open[i] - 0.05f * (635 - open[i])) << "button " << i;
        EXPECT_FLOAT_EQ(column()[i]->position().y, open[i]) << "button " << i;
    }
}

TEST_F(ChromeInWorkouts, ATapDuringTheMoveStartsTheOppositeMoveAlongsideIt) {
    start(&CardioView::scene);
    t.sim.tap(kSettingsEdge);
    // Late enough for all three to have started and too early for any to have finished.
    t.sim.wait(0.5);
    for (engine::Menu* m : column())
        EXPECT_EQ(m->numberOfRunningActions(), 1u);
    t.sim.tap(kSettingsEdge);
    // The opening is not cancelled: each button now runs the opening and the closing at the same
    // time.
    for (engine::Menu* m : column())
        EXPECT_EQ(m->numberOfRunningActions(), 2u);
}

TEST_F(ChromeInWorkouts, TheOpenColumnsButtonsWork) {
    start(&CardioView::scene);
    t.sim.tap(kSettingsEdge);
    t.sim.wait(1.5);
    // The sound button goes first, because the level button at 520 leaves the scene.
    t.sim.tap({940, 290});
    EXPECT_EQ(Sound_Check, 0);
    EXPECT_EQ(chrome().soundButton().item->normalImage()->imageName(), "menu_sound_off.png");
    t.sim.tap({940, 520});
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    // Leaving the cardio workout by the level button does not stop the effects.
    EXPECT_TRUE(t->events().ofKind("sound-stop-all").empty());
}

TEST_F(ChromeInWorkouts, TheSharedSpotBelongsToTheMenuButton) {
    start(&CardioView::scene);
    t.sim.tap(kMenuButton);
    // Both buttons cover this point, but the menu button takes the tap and the settings button
    // hears nothing of it.
    EXPECT_EQ(count(sounds(), "Setting Button click.m4a"), 0);
    EXPECT_EQ(count(sounds(), "other button.mp3"), 1);
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
}

TEST_F(ChromeInWorkouts, ChestShowsItsSettingsButtonAsASecondMenuPicture) {
    start(&ChestView::scene);
    // The picture is the menu button's own, so a look at the screen does not tell the two apart;
    // the click sound below does.
    EXPECT_EQ(chrome().settingsButton().item->normalImage()->imageName(), "menu_menu.png");
    EXPECT_EQ(chrome().settingsButton().menu->position(), kMenuButton);
    t.sim.tap(kSettingsEdge);
    EXPECT_EQ(count(sounds(), "Setting Button click.m4a"), 1);
    EXPECT_EQ(sceneName(), "ChestView");
}

TEST_F(ChromeInWorkouts, ElsewhereTheColumnIsNeverShown) {
    start(&AbsView::scene);
    // The edge where the settings button would be, then the three places of an open column. None
    // of them may react.
    for (engine::Vec2 p :
         {kSettingsEdge, engine::Vec2{940, 520}, engine::Vec2{940, 405}, engine::Vec2{940, 290}})
        t.sim.tap(p);
    t.sim.wait(1.5);
    EXPECT_EQ(count(sounds(), "Setting Button click.m4a"), 0);
    // Checked besides the sound, so a column that opened silently would be noticed too.
    EXPECT_EQ(chrome().settingsOpen(), 0);
    EXPECT_EQ(sceneName(), "AbsView");
    t.sim.tap(kMenuButton);
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
}

TEST_F(ChromeInWorkouts, TheBackKeyLeavesDuringAnimations) {
    start(&CardioView::scene);
    t.sim.tap(kSettingsEdge);
    taps(3);
    t.sim.frames(2);  // column and marker on the move
    // Leaves while actions are still running on nodes that go away with the scene.
    t.sim.back();
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
}

TEST_F(ChromeInWorkouts, SoundSwitchedOffElsewhereShowsOffOnEntry) {
    start(&CardioView::scene);
    Sound_Check = 0;
    // The new scene is built after the switch was changed and so has to read it; the scene it
    // replaces was built with the sound on.
    t->director().replaceScene(CardioView::scene());
    t.sim.frames(1);
    EXPECT_EQ(chrome().soundButton().item->normalImage()->imageName(), "menu_sound_off.png");
}

}  // namespace
}  // namespace tumblekin
