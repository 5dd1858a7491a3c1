// The result panels laid over a finished workout: the drop-in, the fanfare and stars of the
// success panel, the silent failure panel, the three buttons and the backdrop that keeps the
// workout underneath from being played.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Classes/shell/game_state.h"
#include "Classes/workouts/abs_view.h"
#include "Classes/workouts/level_complete_screen.h"
#include "Classes/workouts/level_failed_screen.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "tests/game/workout_fixture.h"

namespace tumblekin {
namespace {

using workout_test::kFrame;
using workout_test::Lines;

// The layout test compares these points with the button positions and the other tests tap them, so
// a moved button is changed here only. They are true screen points once the content layer rests at
// (0, 0), hence the wait before a tap.
constexpr engine::Vec2 kHome{297, 250}, kMenu{503, 250}, kReplay{703, 250};

// Has no gtest base, so that a suite can pair it with TestWithParam or with Test; a Test base here
// as well would leave such a suite with two.
class ResultPanels : public workout_test::WorkoutFixture {
  public:
    // Plays the abs workout to a win or a loss; returns when the panel was added.
    double finish(bool win) {
        start(&AbsView::scene);
        if (win) {
            // At most five climbs, with a sink back to the base after each of the first four (i =
            // 0 to 3). A panel that is already up ends the loop, and after the fifth climb the
            // wait below takes over.
            for (int i = 0; i < 5 && !resultPanel(); ++i) {
                climbToTop(14);
                if (i < 4) {
                    EXPECT_TRUE(sinkToBase());
                }
            }
        } else {
            // One tap and then nothing more: the loss comes by itself during the wait below.
            tap();
        }
        // An EXPECT, because gtest's ASSERT macros return without a value and this method returns
        // a double. A panel that never comes is recorded as a failure, and the method still
        // returns the time.
        EXPECT_TRUE(waitUntil([&] { return resultPanel() != nullptr; }, 8));
        return now();
    }
    // Finds the layer through its picture, so the order of the panel's children does not matter.
    // Call it only while a panel is up; the reference points into the live node tree and lasts no
    // longer than the panel.
    engine::Node& content() {
        // The content layer is the panel's child that holds the panel picture.
        engine::Sprite* panel = workout_test::findSprite(
            *resultPanel(), [](const std::string& i) { return i == "choose_activity_screen.png"; });
        return *panel->parent();
    }
    // The bound is inclusive and the events are copied out. Callers shift the time to suit: added
    // - 1 also takes in what was sent shortly before the panel was noticed, while added + kFrame /
    // 2 starts just after that frame.
    std::vector<engine::Event> since(double time, const char* kind) {
        std::vector<engine::Event> out;
        for (const engine::Event& e : t->events().ofKind(kind))
            if (e.time >= time)
                out.push_back(e);
        return out;
    }
};

struct Panel {
    // Serves as the panel's class name, as the end of the screen name sent to the host
    // ("Tumblekin_LevelFailedScreen") and as the test's name suffix.
    const char* name;
    bool win;
    const char* title;
    // Covers both the fanfare and the sound of a pressed button: the success panel plays the two,
    // the failure panel neither.
    bool sounds;
    // Lets gtest print the panel's name in a failure message instead of the raw bytes of the
    // struct.
    friend std::ostream& operator<<(std::ostream& o, const Panel& p) { return o << p.name; }
};
const Panel kPanels[] = {
    {"LevelCompleteScreen", true, "Level\nCompleted", true},
    {"LevelFailedScreen", false, "Level\nFailed", false},
};

class BothPanels : public ::testing::TestWithParam<Panel>, public ResultPanels {};

TEST_P(BothPanels, DropsInWithItsTitleAndThreeButtons) {
    const double added = finish(GetParam().win);
    EXPECT_EQ(resultName(), GetParam().name);
    EXPECT_EQ(resultPanel()->zOrder(), 700);
    Lines screens;
    // Other host calls may fall into this window, so they are filtered out by method; exactly one
    // screen report must remain.
    for (const engine::Event& e : since(added - 1, "host"))
        if (e.text("method") == "sendScreen")
            screens.push_back(e.text("arg"));
    EXPECT_EQ(screens, Lines{std::string("Tumblekin_") + GetParam().name});

    // Read before any wait, while the content is still at its starting height of 1024. After 1.55
    // s it must lie exactly at the origin, just past the 1.5 s at which the success fanfare
    // sounds.
    EXPECT_EQ(content().position(), (engine::Vec2{0, 1024}));
    t.sim.wait(1.55);
    EXPECT_EQ(content().position(), (engine::Vec2{0, 0}));
    auto* title = dynamic_cast<engine::Label*>(workout_test::findClass(content(), "Label"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), GetParam().title);
    EXPECT_EQ(title->fontSize(), 90);
    EXPECT_EQ(title->position(), (engine::Vec2{512, 480}));
    EXPECT_EQ(title->color(), (engine::Color3B{61, 30, 0}));
    EXPECT_EQ(title->zOrder(), 20);
    EXPECT_EQ(content().children().front()->position(), (engine::Vec2{510, 361}));
    // The backdrop: a whole-canvas button of its own on the result layer, under the content.
    engine::Node* backdrop = resultPanel()->children().front();
    EXPECT_EQ(backdrop->position(), (engine::Vec2{512, 384}));
    EXPECT_NE(workout_test::findSprite(
                  *backdrop, [](const std::string& i) { return i == "choose_activity_bg.png"; }),
              nullptr);
    for (auto [image, at] : {std::pair{"menu_home.png", kHome}, std::pair{"menu_menu.png", kMenu},
                             std::pair{"menu_replay.png", kReplay}}) {
        engine::Sprite* b =
            workout_test::findSprite(content(), [&](const std::string& i) { return i == image; });
        ASSERT_NE(b, nullptr) << image;
        // The picture is nested two levels below the node that is placed on the content layer, so
        // the position is the grandparent's.
        EXPECT_EQ(b->parent()->parent()->position(), at) << image;
    }
}

TEST_P(BothPanels, KeepsTheWorkoutUnderneathFromBeingPlayed) {
    finish(GetParam().win);
    t.sim.wait(2);
    // Cleared after 2 s, when the fanfare is over; otherwise it would count as a sound caused by
    // the taps below.
    t->events().clear();
    t.sim.tap(workout_test::kExerciseButton);
    t.sim.tap({940, 635});  // the workout's menu button
    t.sim.tap({100, 700});
    t.sim.wait(1);
    Lines lines = logs();
    // rfind with position 0 can match only at the start of the line, so this is a starts-with
    // test. Other log lines are allowed.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("press flag", 0) == 0; }));
    EXPECT_EQ(sceneName(), "AbsView");
    EXPECT_TRUE(sounds().empty());
}

TEST_P(BothPanels, TheWorkoutUnderneathStandsStill) {
    const double added = finish(GetParam().win);
    t.sim.wait(0.6);  // the marker's last move runs out
    const float y = markerY();
    const std::string pose = character();
    t.sim.wait(10.5);  // past the next encouragement, sinking and red-zone tick
    EXPECT_EQ(markerY(), y);
    EXPECT_EQ(character(), pose);
    Lines heard;
    // Spans the whole time since the panel came, about 11 s, so a sound from the workout
    // underneath would show up beside the fanfare.
    for (const engine::Event& e : since(added, "sound"))
        heard.push_back(e.text("name"));
    EXPECT_EQ(heard, GetParam().sounds ? Lines{"Level_complete_Star Screen.m4a"} : Lines{});
}

TEST_P(BothPanels, HomeMenuAndReplayLeadOnAfterThePulse) {
    struct Case {
        engine::Vec2 button;
        const char* destination;
    };
    for (Case c : {Case{kHome, "ChooseActivityView"}, Case{kMenu, "ChooseWorkOut"},
                   Case{kReplay, "AbsView"}}) {
        // Each round plays a workout afresh, since the button pressed in the round before has left
        // the panel.
        finish(GetParam().win);
        t.sim.wait(2);
        t->events().clear();
        t.sim.down(c.button);
        t.sim.up(c.button);
        // The scene must change between 0.25 s and 0.35 s after the release: 0.15 + 0.1 with the
        // panel still there, then another 0.1.
        t.sim.wait(0.15);
        t.sim.wait(0.1);
        ASSERT_NE(resultPanel(), nullptr);  // 0.25 s on, still the panel
        t.sim.wait(0.1);
        EXPECT_EQ(sceneName(), c.destination);
        Lines heard = sounds();
        // Counted by name instead of comparing the whole list, so sounds made by the scene that
        // opens do not matter.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Play area Button.m4a"),
                  GetParam().sounds ? 1 : 0)
            << c.destination;
    }
}

TEST_P(BothPanels, TheBackKeyOpensTheActivityChooserAtOnce) {
    finish(GetParam().win);
    t->events().clear();
    t.sim.back();
    // A single frame is enough here, whereas the buttons hold the panel for more than 0.25 s.
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_EQ(scenes(), Lines{"ChooseActivityView"});
    // One chooser is built: the host hears of it once.
    Lines methods = events("host", "method");
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "showInterstitialAd"), 1);
}

INSTANTIATE_TEST_SUITE_P(Panels, BothPanels, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

// For tests without a parameter, which is why the check of the silent failure panel is here too.
class SuccessPanel : public ::testing::Test, public ResultPanels {};

TEST_F(SuccessPanel, FanfareWhenDroppedInAndStarsAtTwoAndTwoPointThree) {
    const double added = finish(true);
    std::vector<engine::ParticleSystem*> stars;
    workout_test::walk(*resultPanel(), [&](engine::Node& n) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(&n))
            stars.push_back(p);
    });
    // Must stop the test on a mismatch, because both stars are indexed below.
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[0]->position(), (engine::Vec2{164, 624}));
    EXPECT_EQ(stars[1]->position(), (engine::Vec2{836, 131}));
    EXPECT_EQ(stars[0]->fileName(), "Star_Partical.plist");
    for (auto* s : stars) {
        EXPECT_EQ(s->parent(), resultPanel());  // not in the dropping content
        EXPECT_EQ(s->zOrder(), 500);
    }
    for (auto* s : stars)
        EXPECT_FALSE(s->isVisible());

    ASSERT_TRUE(waitUntil([&] { return stars[0]->isVisible(); }, 3));
    // Both times are taken at frame steps, so the difference may be off by a frame at either end.
    EXPECT_NEAR(now() - added, 2.0, 2 * kFrame);
    EXPECT_FALSE(stars[1]->isVisible());
    ASSERT_TRUE(waitUntil([&] { return stars[1]->isVisible(); }, 1));
    EXPECT_NEAR(now() - added, 2.3, 2 * kFrame);

    // Asked for after the second star, so the single sound allowed here covers the panel's first
    // 2.3 s.
    auto fanfare = since(added, "sound");
    ASSERT_EQ(fanfare.size(), 1u);
    EXPECT_EQ(fanfare[0].text("name"), "Level_complete_Star Screen.m4a");
    EXPECT_NEAR(fanfare[0].time - added, 1.5, 2 * kFrame);
}

TEST_F(SuccessPanel, TheFailurePanelIsSilent) {
    const double added = finish(false);
    // Waits past 2.3 s, the moment of the success panel's last star, so a late sound would be
    // caught as well.
    t.sim.wait(3);
    EXPECT_TRUE(since(added + kFrame / 2, "sound").empty());
    std::vector<engine::ParticleSystem*> stars;
    workout_test::walk(*resultPanel(), [&](engine::Node& n) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(&n))
            stars.push_back(p);
    });
    EXPECT_TRUE(stars.empty());
}

// Replay starts the workout that selection_view names, whichever panel is shown.
struct ReplayCase {
    int selection;
    const char* scene;
};
class Replay : public ::testing::TestWithParam<ReplayCase>, public ResultPanels {};

TEST_P(Replay, StartsTheWorkoutSelectionViewNames) {
    tumblekin::resetGameState();
    auto scene = engine::Scene::create();
    engine::Layer* base = scene->addChild(engine::Layer::create());
    // The panel is put on a bare layer with no workout below it, so the destination can come from
    // selection_view alone.
    base->addChild(LevelFailedScreen::create(), 700);
    t->director().runWithScene(std::move(scene));
    t.sim.wait(2);
    // Set only after the panel has been built and has dropped in, which shows that the value is
    // read when replay is pressed.
    selection_view = GetParam().selection;
    t.sim.tap(kReplay);
    t.sim.wait(0.4);
    EXPECT_EQ(sceneName(), GetParam().scene);
}

// Selections 1 to 8 each have a workout. 0 and 9 lie just outside that range and lead to a scene
// named plain "Layer".
INSTANTIATE_TEST_SUITE_P(Selections, Replay,
                         ::testing::Values(ReplayCase{1, "UpperLegView"},
                                           ReplayCase{2, "LowerLegView"},
                                           ReplayCase{3, "CardioView"}, ReplayCase{4, "ChestView"},
                                           ReplayCase{5, "UpperArmView"},
                                           ReplayCase{6, "LowerArmView"}, ReplayCase{7, "NeckView"},
                                           ReplayCase{8, "AbsView"}, ReplayCase{0, "Layer"},
                                           ReplayCase{9, "Layer"}));

}  // namespace
}  // namespace tumblekin
