// The yoga scene: the pose buttons rise, the resting pose breathes and moves every 3.5 s, a pose
// button shows its pose for four moves and then the resting pose again, a tap cuts any pose
// short, and nothing touches the gauges.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Classes/shell/game_state.h"
#include "Classes/yoga/yoga_view.h"
#include "engine/nodes/menu.h"
#include "tests/game/test_menus_support.h"
#include "tests/game/workout_fixture.h"

namespace tumblekin {
namespace {

using workout_test::kCheers;
using workout_test::kFrame;
using workout_test::Lines;

// Poses that are not shown stand far off the screen instead of being removed. The two places tell
// a pose that has not been used since the scene was built from one that was sent away later.
constexpr engine::Vec2 kBuiltParking{10000, 10000};
constexpr engine::Vec2 kAwayParking{10000, 100000};
constexpr engine::Vec2 kRestingPlace{552, 130};

// Frames run from 1 to 3, so picture(2, 1) is yoga_step_2_1.png.
std::string picture(int pose, int frame) {
    return "yoga_step_" + std::to_string(pose) + "_" + std::to_string(frame) + ".png";
}

struct Sound {
    double time;
    std::string name;
};

class Yoga : public ::testing::Test, public workout_test::WorkoutFixture {
  protected:
    // Starts with health 40 and energy 25, values with room on both sides, so a gauge moving
    // either way would show at the end.
    void SetUp() override { start(&YogaView::scene, 40, 25); }

    // Pose k's sprite: a picture of the layer itself (the buttons' pictures sit in menus).
    engine::Sprite& pose(int k) {
        // Matches the prefix only, since the frame number in the name changes while the pose
        // moves.
        const std::string prefix = "yoga_step_" + std::to_string(k) + "_";
        for (engine::Node* n : layer().children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && s->imageName().starts_with(prefix))
                return *s;
        }
        ADD_FAILURE() << "no sprite for pose " << k;
        // A reference has to be returned even when nothing was found; the failure is already
        // recorded by then.
        return *dynamic_cast<engine::Sprite*>(layer().children().front());
    }
    // Each button sits in a menu of its own, so the menu's position is the button's place on
    // screen.
    engine::Menu& buttonMenu(int k) {
        engine::MenuItem* item = menus_test::buttonShowing(t, numberedButton(k));
        return *dynamic_cast<engine::Menu*>(item->parent());
    }
    static std::string numberedButton(int k) {
        return "yoga_step_" + std::to_string(k) + "_btn.png";
    }
    // The poses standing on screen (not parked).
    std::vector<int> posesShown() {
        std::vector<int> out;
        for (int k = 0; k < YogaView::kPoses; ++k) {
            // Both parking places have x 10000 and every pose's own place lies below 700, so x
            // alone decides.
            if (pose(k).position().x < 5000)
                out.push_back(k);
        }
        return out;
    }
    // Presses and releases pose button k (its handler runs on the release, no frame after it);
    // returns the time of the release.
    double pressPose(int k) {
        const engine::Vec2 at{buttonMenu(k).position()};
        t.sim.down(at);
        t.sim.frames(1);
        t.sim.up(at);
        return now();
    }
    // Lets the game run until `since + seconds`.
    void until(double since, double seconds) { t.sim.wait(since + seconds - now()); }
    // A snapshot of the sounds since the events were last cleared; call it again after more time
    // has run.
    std::vector<Sound> timedSounds() {
        std::vector<Sound> out;
        for (const engine::Event& e : t->events().ofKind("sound"))
            out.push_back({e.time, e.text("name")});
        return out;
    }
    // The pictures pose k shows halfway through each tenth of its movement starting at `from`.
    std::vector<std::string> movement(int k, double from) {
        std::vector<std::string> shown;
        // Sampling in the middle of each tenth keeps clear of the picture changes, where a single
        // frame would decide the result.
        for (double mid : {0.05, 0.15, 0.25, 0.35, 0.45}) {
            until(from, mid);
            shown.push_back(pose(k).imageName());
        }
        return shown;
    }
    // A move goes up to the third picture and back: 2 from 0.1 s, 3 from 0.2 s, 2 from 0.3 s and 1
    // again from 0.4 s.
    std::vector<std::string> moving(int k) {
        return {picture(k, 1), picture(k, 2), picture(k, 3), picture(k, 2), picture(k, 1)};
    }
    double entry = 0;  // the scene was built at the start of the clock
};

// ---- entry ----

struct Rise {
    int button;
    float x, delay;
};
// Each button starts 0.1 s after its left neighbour, so the sixth arrives at 0.5 + 0.3 = 0.8 s,
// inside the one second watched.
const Rise kRises[] = {{1, 110, 0.0f}, {2, 269, 0.1f}, {3, 427, 0.2f},
                       {4, 587, 0.3f}, {5, 745, 0.4f}, {6, 905, 0.5f}};

TEST_F(Yoga, TheButtonsRiseOneAfterAnotherAlongTheBottomEdge) {
    for (const Rise& r : kRises) {
        engine::Menu& menu = buttonMenu(r.button);
        EXPECT_EQ(menu.zOrder(), 8);
        EXPECT_EQ(menu.children().front()->tag(), 100 + r.button);
    }
    // Each menu waits below the edge until its delay, rises for 0.3 s, then rests at y 120.
    while (now() < entry + 1.0) {
        const double since = now() - entry;
        for (const Rise& r : kRises) {
            SCOPED_TRACE(testing::Message() << "button " << r.button << " at " << since);
            const engine::Vec2 at = buttonMenu(r.button).position();
            EXPECT_FLOAT_EQ(at.x, r.x);
            // A frame on either side of the start and the end is left unchecked, since the exact
            // frame of the change may vary. During the rise only leaving -80 is required, not a
            // particular curve.
            if (since < r.delay - 1e-6) {
                EXPECT_EQ(at.y, -80);
            } else if (since > r.delay + kFrame && since < r.delay + 0.3 - kFrame) {
                EXPECT_GT(at.y, -80);
            } else if (since > r.delay + 0.3 + kFrame) {
                EXPECT_EQ(at.y, 120);
            }
        }
        t.sim.frames(1);
    }
}

TEST_F(Yoga, TheWelcomeVoiceThenChooseAPositionThreeSecondsLaterOnce) {
    Lines entrySounds;
    for (const engine::Event& e : entryEvents) {
        if (e.kind == "sound")
            entrySounds.push_back(e.text("name"));
    }
    EXPECT_THAT(entrySounds, ::testing::ElementsAre("Yoga helps you to calm your mind.m4a"));
    // Running on to 12 s would reveal a prompt that repeats every three seconds.
    until(entry, 12);
    std::vector<Sound> later = timedSounds();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].name, "Choose a position.m4a");
    EXPECT_NEAR(later[0].time - entry, 3.0, kFrame + 1e-6);
}

TEST_F(Yoga, OnlyTheRestingPoseStandsAtFirstOthersWaitFarAway) {
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(0));
    EXPECT_EQ(pose(0).position(), kRestingPlace);
    for (int k = 0; k < YogaView::kPoses; ++k) {
        SCOPED_TRACE(k);
        engine::Sprite& p = pose(k);
        EXPECT_EQ(p.imageName(), picture(k, 1));
        // The anchor is the middle of the lower edge, so the breathing, which changes only the
        // vertical scale, stretches the figure upwards while it stays on its place.
        EXPECT_EQ(p.anchorPoint(), (engine::Vec2{0.5f, 0}));
        EXPECT_EQ(p.zOrder(), 0);
        EXPECT_FLOAT_EQ(p.scaleX(), 0.7f);
        if (k != 0) {
            EXPECT_EQ(p.position(), kBuiltParking);
        }
    }
}

TEST_F(Yoga, TheRestingPoseBreathesAndMovesEveryThreeAndAHalfSecondsForEver) {
    // One breath is checked at two points: stretched to 0.72 after one second and back at 0.70
    // when the first move is due.
    until(entry, 1.0);
    EXPECT_NEAR(pose(0).scaleY(), 0.72f, 1e-4f);
    EXPECT_FLOAT_EQ(pose(0).scaleX(), 0.7f);
    until(entry, 3.0);
    EXPECT_NEAR(pose(0).scaleY(), 0.70f, 1e-4f);
    EXPECT_EQ(pose(0).imageName(), picture(0, 1));
    // A move follows every 3.0 s of waiting and 0.5 s of moving. 45.0 is 3.0 + 12 * 3.5, the
    // thirteenth move, far beyond the four after which a chosen pose ends.
    for (double move : {3.0, 6.5, 10.0, 13.5, 17.0, 20.5, 45.0}) {
        SCOPED_TRACE(move);
        until(entry, move - 0.05);
        EXPECT_EQ(pose(0).imageName(), picture(0, 1));
        EXPECT_EQ(movement(0, entry + move), moving(0));
    }
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(0));
}

// ---- the poses ----

struct PoseCase {
    int pose;
    engine::Vec2 place;
    friend std::ostream& operator<<(std::ostream& o, const PoseCase& c) {
        return o << "pose" << c.pose;
    }
};

class YogaPose : public Yoga, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(YogaPose, ItsButtonShowsItForFourMovesAndThenTheRestingPose) {
    const PoseCase& c = GetParam();
    // The prompt comes at 3 s; waiting past it and clearing the events leaves only sounds caused
    // by the button.
    until(entry, 4);  // after the spoken prompt
    t->events().clear();
    const double tap = pressPose(c.pose);

    // Checked before any frame runs, so the exchange of poses must happen in the button's handler
    // itself.
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(c.pose));
    EXPECT_EQ(pose(c.pose).position(), c.place);
    EXPECT_EQ(pose(0).position(), kAwayParking);
    EXPECT_EQ(pose(c.pose).imageName(), picture(c.pose, 1));

    // The button sound at once, a cheer 0.3 s later.
    std::vector<Sound> sounds = timedSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "Play area Button.m4a");
    until(tap, 0.2);
    // The pressed button swells to 1.2 after 0.2 s and is back at its normal size by the time of
    // the cheer.
    EXPECT_NEAR(buttonMenu(c.pose).children().front()->scaleX(), 1.2f, 0.01f);
    until(tap, 0.3 - kFrame);
    EXPECT_EQ(timedSounds().size(), 1u);
    until(tap, 0.3 + kFrame);
    sounds = timedSounds();
    ASSERT_EQ(sounds.size(), 2u);
    // Any of the ten cheers will do, so only membership is checked.
    EXPECT_EQ(kCheers.count(sounds[1].name), 1u) << sounds[1].name;
    EXPECT_FLOAT_EQ(buttonMenu(c.pose).children().front()->scaleX(), 1.0f);

    for (double move : {3.0, 6.5, 10.0, 13.5}) {
        SCOPED_TRACE(move);
        until(tap, move - 0.05);
        EXPECT_EQ(pose(c.pose).imageName(), picture(c.pose, 1));
        EXPECT_EQ(movement(c.pose, tap + move), moving(c.pose));
        EXPECT_THAT(posesShown(), ::testing::ElementsAre(c.pose));
    }
    // Four rounds of 3.5 s make 14 s. The two checks hold the change to within one frame of that.
    until(tap, 14.0 - kFrame);
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(c.pose));
    until(tap, 14.0 + kFrame);
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(0));
    EXPECT_EQ(pose(c.pose).position(), kAwayParking);
    EXPECT_EQ(pose(0).position(), kRestingPlace);
    // The resting pose starts its own schedule again.
    until(tap, 17.0 - 0.05);
    EXPECT_EQ(pose(0).imageName(), picture(0, 1));
    // Its count starts at its return, so the first move comes at 14 + 3 = 17 s after the tap.
    EXPECT_EQ(movement(0, tap + 17.0), moving(0));
}

// The places differ in x only; all the poses stand on the same line, y 130.
const PoseCase kPoseCases[] = {{1, {552, 130}}, {2, {644, 130}}, {3, {562, 130}},
                               {4, {576, 130}}, {5, {563, 130}}, {6, {557, 130}}};
INSTANTIATE_TEST_SUITE_P(EveryPose, YogaPose, ::testing::ValuesIn(kPoseCases));

TEST_F(Yoga, AnotherPoseMidMoveTakesOverFromItsOwnFirstWait) {
    const double first = pressPose(2);
    // 0.15 s into the first move, while the second picture is up.
    until(first, 3.15);
    EXPECT_EQ(pose(2).imageName(), picture(2, 2));
    const double second = pressPose(5);
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(5));
    EXPECT_EQ(pose(2).position(), kAwayParking);
    EXPECT_EQ(pose(5).position(), (engine::Vec2{563, 130}));
    until(second, 2.95);
    EXPECT_EQ(pose(5).imageName(), picture(5, 1));
    EXPECT_EQ(movement(5, second + 3.0), moving(5));
    // Pose 2's end does not come: pose 5 runs its full 14 s.
    until(first, 14.0 + kFrame);
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(5));
    until(second, 14.0 + kFrame);
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(0));
}

TEST_F(Yoga, ThePoseTappedAgainMidMoveRestartsFromItsFirstPicture) {
    const double first = pressPose(3);
    until(first, 3.25);
    EXPECT_EQ(pose(3).imageName(), picture(3, 3));
    // Also removes the first tap's sounds and the prompt at 3 s, so exactly two sounds may remain.
    t->events().clear();
    const double second = pressPose(3);
    // The picture must go back at once; otherwise the pose would wait three seconds on its third
    // picture.
    EXPECT_EQ(pose(3).imageName(), picture(3, 1));
    EXPECT_EQ(pose(3).position(), (engine::Vec2{562, 130}));
    until(second, 2.95);
    EXPECT_EQ(pose(3).imageName(), picture(3, 1));
    EXPECT_EQ(movement(3, second + 3.0), moving(3));
    // Each tap has its own button sound and its own cheer.
    Lines names;
    for (const Sound& s : timedSounds())
        names.push_back(s.name);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Play area Button.m4a");
    EXPECT_EQ(kCheers.count(names[1]), 1u);
    until(second, 14.0 + kFrame);
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(0));
}

TEST_F(Yoga, TheRestingPoseCutOffMidMoveComesBackOnItsFirstPicture) {
    until(entry, 3.15);
    EXPECT_EQ(pose(0).imageName(), picture(0, 2));
    const double tap = pressPose(1);
    until(tap, 14.0 + kFrame);
    EXPECT_THAT(posesShown(), ::testing::ElementsAre(0));
    // It was sent away on its second picture and must not come back on it.
    EXPECT_EQ(pose(0).imageName(), picture(0, 1));
}

// ---- gauges and the ways out ----

TEST_F(Yoga, PlayingChangesNoGaugeAndTheMenuButtonLeaves) {
    pressPose(4);
    // Longer than the 14 s of a pose, so pose 4 runs to its end and the resting pose returns
    // before pose 6 is chosen and then left unfinished.
    until(now(), 15);
    pressPose(6);
    t.sim.wait(1);
    EXPECT_FLOAT_EQ(health_value, 40);
    EXPECT_FLOAT_EQ(energy_value, 25);
    // The yoga scene does not even show the health bar of the workouts.
    EXPECT_EQ(workout_test::findSprite(
                  layer(), [](const std::string& i) { return i == "health_bg_bar.png"; }),
              nullptr);
    t.sim.tap({940, 635});
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_FLOAT_EQ(health_value, 40);
    EXPECT_FLOAT_EQ(energy_value, 25);
}

TEST_F(Yoga, TheBackKeyLeavesAtOnceMidPose) {
    pressPose(2);
    // 0.1 s into the first move, so the key is pressed while the pictures are changing.
    t.sim.wait(3.1);
    t.sim.back();
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_FLOAT_EQ(health_value, 40);
    EXPECT_FLOAT_EQ(energy_value, 25);
}

}  // namespace
}  // namespace tumblekin
