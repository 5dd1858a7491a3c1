// The eight body-part workouts play the same game with their own meter, pictures and pace.
// Each case is one workout's row; the checks are the same for all of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/shell/game_state.h"
#include "Classes/workouts/abs_view.h"
#include "Classes/workouts/cardio_view.h"
#include "Classes/workouts/chest_view.h"
#include "Classes/workouts/lower_arm_view.h"
#include "Classes/workouts/lower_leg_view.h"
#include "Classes/workouts/neck_view.h"
#include "Classes/workouts/upper_arm_view.h"
#include "Classes/workouts/upper_leg_view.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/node.h"
#include "tests/game/workout_fixture.h"

namespace tumblekin {
namespace {

using workout_test::kFrame;
using workout_test::Lines;

// One workout's expected behaviour, read by the tests through v(). All rows share the marker's
// fixed points: 353 at the base, 524 at the top, 184 at the bottom of the red zone. The numbers of
// a row depend on each other: up and red each hold exactly steps heights, and toBase equals 0.5 +
// sinkStep * (steps - 1), for example 0.5 + 0.2 * 8 = 2.1 for the abs row. A few exceptions go by
// name instead, in the layout and touch tests.
struct Variant {
    const char* name;
    workout_test::SceneFactory scene;
    int selection;
    // Taps from the base to the top, and also the half-second steps from the base down to 184.
    int steps;                // N
    std::string upPicture;    // "Playarea_abs_up_" (number and ".png" follow)
    std::string downPicture;  // "" when the character does not move while sinking
    // How far one tap moves the picture number: with 2, the third tap ends on picture 6.
    int picturesPerStep;
    std::vector<float> up;    // marker height after each tap from the base
    // Empty where these heights are not checked. The others stop two heights above the base: the
    // last abs height, 505 - 6 * 19 = 391, is due 0.5 + 0.2 * 8 = 2.1 s after the release, the
    // very moment of the sad face.
    std::vector<float> sink;  // heights the sinking reaches from the top (where visible)
    std::vector<float> red;   // red-zone heights down to the bottom, 184
    // Counted from 1, so its move starts 0.5 * (refusalStep - 1) seconds after the sad face.
    int refusalStep;          // the red step whose move the scolding starts
    double toBase;            // from the release at the top to the sad face
    double sinkStep;          // between sinking ticks
    engine::Vec2 popup;
    bool logsWin;
    // GoogleTest prints a parameter through this operator, so a failure names the workout.
    friend std::ostream& operator<<(std::ostream& o, const Variant& v) { return o << v.name; }
};

// The last value is from + step * (n - 1): range(372, 19, 9) ends at 524.
std::vector<float> range(float from, float step, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i)
        out.push_back(from + step * static_cast<float>(i));
    return out;
}
// For a last stretch of another length: range(374, 21, 7) ends at 500, and the closing 524 is 24
// higher instead of 21. The list is taken by value, so the caller's own stays as it was.
std::vector<float> then(std::vector<float> v, float last) {
    v.push_back(last);
    return v;
}

// clang-format off
const Variant kVariants[] = {
    {"AbsView",      &AbsView::scene,      8, 9, "Playarea_abs_up_",       "Playarea_abs_down_",       2,
     range(372, 19, 9),             range(505, -19, 7), then(range(334, -19, 8), 184), 7, 2.1, 0.2, {554, 524}, true},
    {"CardioView",   &CardioView::scene,   3, 9, "Playarea_cardio_",       "",                         1,
     range(372, 19, 9),             {},                 then(range(334, -19, 8), 184), 6, 1.3, 0.1, {653, 535}, true},
    {"ChestView",    &ChestView::scene,    4, 8, "Playarea_chest_up_",     "Playarea_chest_down_",     1,
     then(range(374, 21, 7), 524),  range(503, -21, 6), then(range(332, -21, 7), 184), 6, 1.2, 0.1, {515, 433}, true},
    {"NeckView",     &NeckView::scene,     7, 6, "Playarea_neck_up_",      "Playarea_neck_down_",      1,
     then(range(381, 28, 5), 524),  {},                 {325, 297, 269, 241, 213, 184}, 5, 1.0, 0.1, {728, 560}, false},
    {"LowerArmView", &LowerArmView::scene, 6, 8, "Playarea_lower_arm_up_", "Playarea_lower_arm_down_", 1,
     then(range(374, 21, 7), 524),  range(503, -21, 6), then(range(332, -21, 7), 184), 6, 1.2, 0.1, {678, 577}, true},
    {"UpperArmView", &UpperArmView::scene, 5, 8, "Playarea_upper_arm_up_", "Playarea_upper_arm_down_", 1,
     then(range(374, 21, 7), 524),  range(503, -21, 6), then(range(332, -21, 7), 184), 6, 1.2, 0.1, {529, 543}, true},
    {"LowerLegView", &LowerLegView::scene, 2, 8, "Playarea_lower_leg_up_", "Playarea_lower_leg_down_", 1,
     then(range(374, 21, 7), 524),  range(503, -21, 6), then(range(332, -21, 7), 184), 6, 1.9, 0.2, {466, 550}, true},
    {"UpperLegView", &UpperLegView::scene, 1, 9, "Playarea_upper_leg_up_", "Playarea_upper_leg_down_", 1,
     range(372, 19, 9),             range(505, -19, 7), then(range(334, -19, 8), 184), 6, 1.3, 0.1, {464, 540}, true},
};
// clang-format on

std::string picture(const std::string& stem, int n) {
    return stem + std::to_string(n) + ".png";
}

class WorkoutVariants : public ::testing::TestWithParam<Variant>,
                        public workout_test::WorkoutFixture {
  protected:
    const Variant& v() const { return GetParam(); }
    void SetUp() override { start(v().scene); }
    // Climbs from the base and waits for the sad face back at the base.
    void oneRepetition() {
        // Five taps more than the climb needs. The surplus must not count as another repetition:
        // the win test relies on exactly 10 health lost for each.
        climbToTop(v().steps + 5);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(sinkToBase());
    }
};

TEST_P(WorkoutVariants, StartsWithItsNumberPictureAndPopUp) {
    EXPECT_EQ(sceneName(), v().name);
    EXPECT_EQ(selection_view, v().selection);
    Lines args;
    for (const engine::Event& e : entryEvents) {
        if (e.kind == "host")
            args.push_back(e.text("arg"));
    }
    // The workout must report its name to the host exactly once while the scene is entered, so a
    // missing and a repeated report both fail.
    EXPECT_EQ(std::count(args.begin(), args.end(), std::string("Tumblekin_") + v().name), 1);
    EXPECT_EQ(character(), picture(v().upPicture, 1));
    EXPECT_EQ(popup()->position(), v().popup);
}

// One node of the scene as drawn: what it shows (a menu by its button's picture), where, at
// which z-order.
struct Drawn {
    std::string type, image;
    engine::Vec2 at;
    int z;
    // Compares every member exactly, positions included, so a node moved by a fraction fails the
    // layout test.
    bool operator==(const Drawn&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Drawn& d) {
        return o << d.type << " " << d.image << " (" << d.at.x << ", " << d.at.y << ") z " << d.z;
    }
};

// The comparison covers the order of the layer's children as well as their z-order, because nodes
// of equal z are told apart only by that order. Adding, removing or reordering a node in a workout
// scene means changing the expected list here.
TEST_P(WorkoutVariants, LaysOutItsSceneInDrawingOrder) {
    std::vector<Drawn> drawn;
    for (const engine::NodeDescription& d : engine::describeTree(layer()).children) {
        std::string image = d.image.value_or("");
        // A menu has no picture of its own, so the first picture of its first item stands for it.
        // Both levels are checked before they are indexed; a node without them keeps an empty
        // name.
        if (image.empty() && !d.children.empty() && !d.children[0].children.empty())
            image = d.children[0].children[0].image.value_or("");
        drawn.push_back({d.type, image, d.position, d.z});
    }
    const std::string name = v().name;
    // In these two workouts the last menu stands at the visible corner from the start; in the
    // others it is parked at far like the rest of its group.
    const bool settingsOnScreen = name == "CardioView" || name == "ChestView";
    const engine::Vec2 far{100000000, 100000000};
    // The pop-up lies under the bars, the button, the counter and the meter; the menu button
    // (100) under the settings group (300).
    const std::vector<Drawn> expected = {
        {"Sprite", "main_bg.png", {512, 384}, 0},
        {"Sprite", picture(v().upPicture, 1), {585, 334}, 0},
        {"Sprite", "workout_popup.png", v().popup, 0},
        {"Sprite", "energy_bg_bar.png", {100, 660}, 0},
        {"Sprite", "health_bg_bar.png", {100, 590}, 0},
        {"MenuPanel", "workout_up_btn.png", workout_test::kExerciseButton, 0},
        {"Sprite", "workout_counter_5.png", {50, 90}, 0},
        {"Sprite", "workout_black_progress.png", {53, 353}, 0},
        {"Sprite", "workout_white_round_happy.png", {53, 353}, 0},
        {"Menu", "menu_menu.png", {940, 635}, 100},
        {"Menu", "menu_sound_on.png", far, 300},
        {"Menu", "menu_menu.png", far, 300},
        {"Menu", "menu_home.png", far, 300},
        {"Menu", name == "ChestView" ? "menu_menu.png" : "menu_setting.png",
         settingsOnScreen ? engine::Vec2{940, 635} : far, 300},
    };
    EXPECT_EQ(drawn, expected);
    // The picture is a child of the menu item, so the item is reached through its parent.
    auto* button = dynamic_cast<engine::MenuItemImage*>(
        workout_test::findSprite(layer(), [](const std::string& i) {
            return i == "workout_up_btn.png";
        })->parent());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tag(), 1001);
}

TEST_P(WorkoutVariants, EachTapLiftsTheMarkerToTheNextHeight) {
    std::vector<float> heights;
    for (int k = 1; k <= v().steps; ++k) {
        tap();
        // Long enough for the marker to arrive, yet shorter than the 0.5 s after which it begins
        // to sink, so the height read is the one the tap led to.
        t.sim.wait(0.25);
        heights.push_back(markerY());
        EXPECT_EQ(character(), picture(v().upPicture, v().picturesPerStep * k)) << "tap " << k;
    }
    EXPECT_EQ(heights, v().up);
    EXPECT_EQ(counter(), "workout_counter_4.png");
    // Reaching the top counts one repetition: the counter goes from 5 to 4 and health from 100 to
    // 90.
    EXPECT_FLOAT_EQ(health_value, 90);
}

// Guards the other side of the count: with 8 of 9 taps the abs marker stands at 505, and neither
// counter nor health may have changed.
TEST_P(WorkoutVariants, OneTapShortOfTheTopCountsNothing) {
    taps(v().steps - 1);
    t.sim.wait(0.25);
    EXPECT_LT(markerY(), 524);
    EXPECT_EQ(counter(), "workout_counter_5.png");
    EXPECT_FLOAT_EQ(health_value, 100);
}

TEST_P(WorkoutVariants, SinksAtItsPaceAndLosesAtTheBottomOfItsRedZone) {
    taps(v().steps - 1);
    // The last tap is made without a frame after it, so released is the exact moment from which
    // all later times are measured.
    const double released = pressAndRelease();
    // Drops the sounds of the climb, leaving only those of the sinking to be searched for a
    // refusal.
    t->events().clear();
    // The last red height is due 0.5 * steps after the sad face; the extra 0.6 s leaves time for
    // the result panel to appear.
    auto trace = workout_test::traceMarker(*this, v().toBase + 0.5 * v().steps + 0.6);

    if (!v().sink.empty()) {
        auto at = workout_test::arrivals(trace, v().sink);
        for (std::size_t i = 0; i < at.size(); ++i) {
            // The first listed height is due two sinking steps after the initial half second: for
            // abs, 505 at 0.5 + 0.2 * 2 = 0.9 s. A height never reached comes back as -1 and fails
            // here.
            EXPECT_NEAR(at[i] - released, 0.5 + v().sinkStep * static_cast<double>(i + 2),
                        2 * kFrame)
                << v().sink[i];
        }
    }
    auto sad = std::find_if(trace.begin(), trace.end(), [](const auto& s) { return s.sad; });
    ASSERT_NE(sad, trace.end());
    EXPECT_NEAR(sad->time - released, v().toBase, 2 * kFrame);

    auto at = workout_test::arrivals(trace, v().red);
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Red heights follow every half second whatever the sinking pace above was: the first at
        // 0.5 s after the sad face, the ninth at 4.5 s.
        EXPECT_NEAR(at[i] - sad->time, 0.5 + 0.5 * static_cast<double>(i), 2 * kFrame)
            << v().red[i];
    }
    int refusals = 0;
    for (const engine::Event& e : t->events().ofKind("sound")) {
        std::string n = e.text("name");
        // Any one of four scoldings may be played, but only one in the whole descent.
        if (n == "wrong.m4a" || n == "No.m4a" || n == "Refuse_2.m4a" || n == "refusal.m4a") {
            ++refusals;
            EXPECT_NEAR(e.time - sad->time, 0.5 * (v().refusalStep - 1), 2 * kFrame);
        }
    }
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(resultName(), "LevelFailedScreen");
    Lines lines = logs();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Level failed"), lines.end());
}

TEST_P(WorkoutVariants, TheSinkingPicturesRunBackwards) {
    taps(v().steps);
    t.sim.wait(0.5 + 0.05);  // the first sinking tick, from the top
    if (v().downPicture.empty()) {
        EXPECT_EQ(character(), picture(v().upPicture, v().steps));
    } else {
        // With two pictures per step and nine steps this is picture 2 * 9 - 2 + 1 = 17; with one
        // per step it is the picture numbered like the last step, such as 8 for the chest.
        EXPECT_EQ(character(), picture(v().downPicture,
                                       v().picturesPerStep * v().steps - v().picturesPerStep + 1));
    }
}

TEST_P(WorkoutVariants, CollapsesFromTheTopPose) {
    tumblekin::resetGameState();
    // Set after the reset, which would otherwise replace it, and before the scene is built. With
    // 20 left, one repetition leaves 10.
    health_value = 20;
    t->director().replaceScene(v().scene());
    t.sim.frames(1);
    for (int i = 0; i < v().steps + 3 && health_value == 20; ++i) {
        pressAndRelease();
        // No frame runs once the repetition has counted, because the very next frame takes the
        // remaining 10 as well and the test needs to see both values.
        if (health_value == 20)
            t.sim.frames(1);
    }
    ASSERT_FLOAT_EQ(health_value, 10);
    t.sim.frames(1);
    EXPECT_FLOAT_EQ(health_value, 0);
    const std::string stopped = character();
    if (!v().downPicture.empty()) {
        EXPECT_EQ(stopped, picture(v().downPicture, v().picturesPerStep * v().steps));
    }
    t.sim.wait(0.45);  // nine pictures of 0.05 s on, before the sinking ticks start
    if (v().downPicture.empty()) {
        EXPECT_EQ(character(), stopped);  // the rider just stops
    } else {
        // Abs goes from 18 to 9 in that time. Shorter runs are already over and rest on picture 2:
        // for the chest 8 - 9 is below it, hence the lower limit.
        EXPECT_EQ(character(),
                  picture(v().downPicture, std::max(2, v().picturesPerStep * v().steps - 9)));
    }
    t.sim.wait(0.55);
    EXPECT_FLOAT_EQ(popup()->scaleX(), 0.5f);
}

TEST_P(WorkoutVariants, FiveRepetitionsWinAndReplayOpensTheSameWorkout) {
    for (int i = 0; i < 4; ++i)
        oneRepetition();
    // The fifth repetition is not followed by sinking; the panel must come within half a second of
    // the taps.
    taps(v().steps + 5);
    ASSERT_TRUE(waitUntil([&] { return resultPanel() != nullptr; }, 0.5 + kFrame));
    EXPECT_EQ(resultName(), "LevelCompleteScreen");
    // Five repetitions at 10 each take health from 100 to 50.
    EXPECT_FLOAT_EQ(health_value, 50);
    EXPECT_FLOAT_EQ(energy_value, 5);
    Lines lines = logs();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Level Complete : health_value : 50.000000"),
              v().logsWin ? 1 : 0);

    t.sim.wait(2.0);  // the panel has dropped in
    t.sim.tap({703, 250});
    t.sim.wait(0.4);
    EXPECT_EQ(sceneName(), v().name);
    EXPECT_EQ(selection_view, v().selection);
    EXPECT_EQ(counter(), "workout_counter_5.png");
    EXPECT_EQ(scenes().back(), v().name);
}

TEST_P(WorkoutVariants, TouchUpWritesTheTouchPointExceptInTheAbsWorkout) {
    tap();
    Lines lines = logs();
    bool logged = std::find(lines.begin(), lines.end(), " X : 201 Y : 180") != lines.end();
    // The logged point is where the exercise button was tapped.
    EXPECT_EQ(logged, std::string(v().name) != "AbsView");
}

INSTANTIATE_TEST_SUITE_P(BodyParts, WorkoutVariants, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkoutPace, TheLowerLegSinksAtHalfThePaceOfTheLowerArm) {
    // Each call builds its own fixture, so the two workouts share no clock or scene. Seven taps
    // and the final release make the eight steps both need.
    auto timeToBase = [](workout_test::SceneFactory scene) {
        workout_test::WorkoutFixture w;
        w.start(scene);
        w.taps(7);
        const double released = w.pressAndRelease();
        // EXPECT instead of ASSERT, because ASSERT needs a function returning void.
        EXPECT_TRUE(w.sinkToBase());
        // The first half second is the same for both and must come off before doubling: 1.9 - 0.5
        // = 1.4 is twice 1.2 - 0.5 = 0.7, while 1.9 is not twice 1.2.
        return w.now() - released - 0.5;
    };
    EXPECT_NEAR(timeToBase(&LowerLegView::scene), 2 * timeToBase(&LowerArmView::scene), 2 * kFrame);
}

}  // namespace
}  // namespace tumblekin
