// The four choosers: every button's sound, bounce and destination, the host calls of each
// initialiser, the back key and the back button, and a second press.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/menus/choose_activity_view.h"
#include "Classes/menus/choose_work_out.h"
#include "Classes/menus/food_select_view.h"
#include "Classes/menus/sports_select_view.h"
#include "Classes/shell/game_state.h"
#include "engine/nodes/label.h"
#include "tests/game/test_menus_support.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

// Seconds until a panel has landed: it hangs for 0.5 s and falls for 1.0 s, which leaves 0.1 s to
// spare.
constexpr float kDroppedIn = 1.6f;

// Runs one chooser at a time on a fresh engine. The pointer to it is borrowed from the running
// scene, so tests stop using it, and the buttons they looked up, once another scene has taken
// over.
class MenusChooser : public ::testing::Test {
  protected:
    // The game's state lives in globals such as Sound_Check, so it is put back before each test
    // rather than carried over from the one before.
    void SetUp() override { resetGameState(); }
    // Leaves the events of the opening in the stream, for tests that check what a chooser says and
    // tells the host as it is built. A failed ASSERT here ends this helper, not the test that
    // called it.
    void start(SceneFactory make) {
        t->director().runWithScene(make());
        chooser = menus_test::runningLayer<Chooser>(*t);
        ASSERT_NE(chooser, nullptr);
    }
    // For tests about a chooser at rest. Clearing the events drops the opening's own sounds, host
    // calls and scene switch, so later checks can compare whole lists with what the test itself
    // caused.
    void startLanded(SceneFactory make) {
        start(make);
        t.sim.wait(kDroppedIn);
        t->events().clear();
    }
    std::vector<std::string> logs() { return menus_test::logLines(*t); }

    // Taps are aimed at pictures, so the images need their real sizes: a button without a picture
    // has no area to hit.
    testing_support::TestEngine t{menus_test::placeholderPack()};
    Chooser* chooser = nullptr;
};

// ---- every button ----

struct ButtonCase {
    const char* chooser;
    SceneFactory make;
    // The chooser's handler tells its buttons apart by this number, which starts again at 101 in
    // each chooser.
    int tag;
    engine::Vec2 at;  // where its menu stands on the landed panel
    // Also how the test finds the button. The name is no guide to the rest of the row:
    // sports_select_basketball_btn.png goes with Football.m4a and FootBall_PlayArea.
    const char* image;
    const char* sound;
    const char* opens;
    bool built;  // false: the destination is not in the game yet
};

// gtest prints the parameter through this when a case fails, for example ChooseWorkOut_104.
// Without it the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const ButtonCase& c) {
    return out << c.chooser << "_" << c.tag;
}

// Factories rather than scenes: the tables below are filled before any test runs, while a scene
// can only be built once the fixture has its engine and the state is reset.
const SceneFactory kHub = &ChooseActivityView::scene;
const SceneFactory kWorkouts = &ChooseWorkOut::scene;
const SceneFactory kSports = &SportsSelectView::scene;
const SceneFactory kFood = &FoodSelectView::scene;

// clang-format off
const ButtonCase kButtonCases[] = {
    {"ChooseActivityView", kHub, 101, {297, 393}, "choose_activity_food_btn.png", "Snacks Time.m4a", "FoodSelectView", true},
    {"ChooseActivityView", kHub, 102, {503, 395}, "choose_activity_workout_btn.png", "Gym Work out.m4a", "ChooseWorkOut", true},
    {"ChooseActivityView", kHub, 103, {703, 397}, "choose_activity_yoga_btn.png", "YOga time.m4a", "YogaView", true},
    {"ChooseActivityView", kHub, 104, {294, 223}, "choose_activity_medicine_btn.png", "Healthy Protein.m4a", "MedicalView", true},
    {"ChooseActivityView", kHub, 105, {501, 224}, "choose_activity_shopping_btn.png", "Shopping.m4a", "DressupView", true},
    {"ChooseActivityView", kHub, 106, {702, 225}, "choose_activity_sports_btn.png", "Choose Your Sport.m4a", "SportsSelectView", true},
    {"ChooseActivityView", kHub, 107, {880, 500}, "food_select_back_btn.png", "Play area Button.m4a", "HelloWorld", true},
    {"ChooseWorkOut", kWorkouts, 101, {250, 410}, "choose_workout_upper_leg_1.png", "Upper Leg.m4a", "UpperLegView", true},
    {"ChooseWorkOut", kWorkouts, 102, {420, 410}, "choose_workout_lower_leg_2.png", "Lower Leg.m4a", "LowerLegView", true},
    {"ChooseWorkOut", kWorkouts, 103, {590, 410}, "choose_workout_cardio_3.png", "Cardio.m4a", "CardioView", true},
    {"ChooseWorkOut", kWorkouts, 104, {760, 410}, "choose_workout_chest_4.png", "Chest.m4a", "ChestView", true},
    {"ChooseWorkOut", kWorkouts, 105, {250, 225}, "choose_workout_upper_arm_5.png", "Upper Arm.m4a", "UpperArmView", true},
    {"ChooseWorkOut", kWorkouts, 106, {420, 225}, "choose_workout_lower_arm_6.png", "Lower Arm.m4a", "LowerArmView", true},
    {"ChooseWorkOut", kWorkouts, 107, {590, 225}, "choose_workout_neck_7.png", "Neck.m4a", "NeckView", true},
    {"ChooseWorkOut", kWorkouts, 108, {760, 225}, "choose_workout_abs_8.png", "Abs.m4a", "AbsView", true},
    {"ChooseWorkOut", kWorkouts, 109, {860, 500}, "food_select_back_btn.png", "Play area Button.m4a", "ChooseActivityView", true},
    {"SportsSelectView", kSports, 101, {300, 480}, "sports_select_basketball_btn.png", "Football.m4a", "FootBall_PlayArea", true},
    {"SportsSelectView", kSports, 102, {600, 480}, "sports_select_rugby_btn.png", "Rugby.m4a", "Rugby_PlayArea", true},
    {"SportsSelectView", kSports, 103, {400, 250}, "sports_select_teniss_btn.png", "Tennis.m4a", "Tennis_PlayArea", true},
    {"SportsSelectView", kSports, 104, {700, 250}, "sports_select_vollyball_btn.png", "Basketball.m4a", "BasketBall_PlayArea", true},
    {"SportsSelectView", kSports, 105, {860, 500}, "food_select_back_btn.png", "Play area Button.m4a", "ChooseActivityView", true},
    {"FoodSelectView", kFood, 101, {345, 360}, "food_snakes_select_btn.png", "Play area Button.m4a", "FoodView", true},
    {"FoodSelectView", kFood, 102, {674, 360}, "food_juices_select_btn.png", "Play area Button.m4a", "JuiceView", true},
    {"FoodSelectView", kFood, 103, {860, 500}, "food_select_back_btn.png", "Play area Button.m4a", "ChooseActivityView", true},
};
// clang-format on

class MenusChooserButton : public MenusChooser, public ::testing::WithParamInterface<ButtonCase> {};

// Follows one press along its time line, counted from the moment it lands: the peak of the bounce
// at 0.15 s, still in the chooser at 0.25 s, and in the destination at 0.35 s. The two last checks
// enclose the 0.3 s delay without depending on the exact frame.
TEST_P(MenusChooserButton, SaysItsSoundBouncesAndOpensItsDestinationAfterThreeTenths) {
    const ButtonCase& c = GetParam();
    startLanded(c.make);
    engine::MenuItem* button = menus_test::buttonShowing(t, c.image);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tag(), c.tag);
    // The item's position is in its parent's space, so it goes through the parent. The result
    // matches the table only because the panel has landed and its content is back at (0, 0).
    EXPECT_EQ(button->parent()->convertToWorldSpace(button->position()), c.at);

    ASSERT_TRUE(t.sim.tapImage(c.image));  // the press lands one frame before the end
    // Checked before the destination opens, since that may speak too: the hub says "Choose your
    // activity.m4a" as it is built.
    EXPECT_THAT(menus_test::sounds(*t), ElementsAre(c.sound));
    EXPECT_TRUE(button->isEnabled());  // not disabled while it bounces
    // One frame of the 0.15 s has already passed inside tapImage, so it is taken off to stop right
    // at the peak.
    t.sim.wait(0.15 - engine::Simulator::kFrame);
    EXPECT_NEAR(button->scaleX(), 1.3f, 0.01f);
    t.sim.wait(0.1);
    EXPECT_EQ(menus_test::runningSceneName(*t), c.chooser);

    t.sim.wait(0.1);
    const bool hub = std::string(c.chooser) == "ChooseActivityView";
    // Counted instead of comparing the whole list, because the scene that has just opened makes
    // host calls of its own; the title screen, for one, sends mainScreenTrue and showMore.
    EXPECT_EQ(menus_test::countOf(menus_test::hostMethods(*t), "hideMore"), hub ? 1u : 0u);
    if (c.built) {
        EXPECT_EQ(menus_test::runningSceneName(*t), c.opens);
        EXPECT_THAT(menus_test::sceneNames(*t), ElementsAre(c.opens));
    } else {
        EXPECT_EQ(menus_test::runningSceneName(*t), c.chooser);
        // One line naming the missing scene, after the touch's own line.
        EXPECT_EQ(logs().back(), std::string("scene not built yet: ") + c.opens);
        t.sim.wait(0.3);
        EXPECT_EQ(button->scaleX(), 1.0f);
        EXPECT_EQ(button->scaleY(), 1.0f);
    }
}

// No name generator is given, so gtest numbers the cases by their row, from 0. A row put in the
// middle renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(EveryButton, MenusChooserButton, ::testing::ValuesIn(kButtonCases));

// ---- each chooser as a whole ----

struct ChooserCase {
    const char* name;
    SceneFactory make;
    std::vector<std::string> hostCalls;  // the initialiser's, in order
    std::vector<std::string> sounds;     // said when it opens
    const char* title;                   // nullptr: none
    const char* panel;
    const char* backImage;
    const char* back;        // where the back key and the back button lead
    // Has to lead somewhere other than the back button does, or the test that presses both could
    // not tell which press won.
    const char* otherImage;  // another button of the chooser
};

std::ostream& operator<<(std::ostream& out, const ChooserCase& c) {
    return out << c.name;
}

// The hub is the odd one out: it alone shows the promotion and an ad and speaks when it opens. The
// two choosers on food_select_panel.png have no title label.
const ChooserCase kChooserCases[] = {
    {"ChooseActivityView",
     kHub,
     {"mainScreenFalse", "showMore", "showInterstitialAd",
      "sendScreen Tumblekin_ChooseActivityView"},
     {"Choose your activity.m4a"},
     "Choose Activity",
     "choose_activity_screen.png",
     "food_select_back_btn.png",
     "HelloWorld",
     "choose_activity_yoga_btn.png"},
    {"ChooseWorkOut",
     kWorkouts,
     {"mainScreenFalse", "sendScreen Tumblekin_ChooseWorkOut"},
     {},
     "Choose Workout",
     "choose_activity_screen.png",
     "food_select_back_btn.png",
     "ChooseActivityView",
     "choose_workout_abs_8.png"},
    {"SportsSelectView",
     kSports,
     {"mainScreenFalse", "sendScreen Tumblekin_SportsSelectView"},
     {},
     nullptr,
     "food_select_panel.png",
     "food_select_back_btn.png",
     "ChooseActivityView",
     "sports_select_rugby_btn.png"},
    {"FoodSelectView",
     kFood,
     {"mainScreenFalse", "sendScreen Tumblekin_FoodSelectView"},
     {},
     nullptr,
     "food_select_panel.png",
     "food_select_back_btn.png",
     "ChooseActivityView",
     "food_juices_select_btn.png"},
};

// Adds the parameter to the plain fixture instead of using TestWithParam, so that start and
// startLanded serve both the TEST_F and the TEST_P tests.
class MenusChooserWhole : public MenusChooser, public ::testing::WithParamInterface<ChooserCase> {
  protected:
    // Only sendScreen keeps its argument, after a space, as in "sendScreen
    // Tumblekin_FoodSelectView". The other calls are reduced to their method name, so a check on
    // them says nothing about what they passed.
    std::vector<std::string> hostCallsWithScreen() {
        std::vector<std::string> out;
        for (const shell_test::HostCall& call : shell_test::hostCalls(*t))
            out.push_back(call.method == "sendScreen" ? "sendScreen " + call.arg : call.method);
        return out;
    }
    // Looks at the direct children of the content only and returns the first label. Null is a
    // proper answer here: it is what the sports and food choosers are expected to give.
    const engine::Label* titleLabel() {
        for (engine::Node* child : chooser->content()->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child))
                return label;
        }
        return nullptr;
    }
};

// Uses start and not startLanded, because the host calls and sounds under test belong to the
// opening and would be cleared. The panel has not landed yet, which does no harm: the positions
// checked are relative to the parent.
TEST_P(MenusChooserWhole, TellsTheHostWhatItIsAndBuildsItsPanel) {
    const ChooserCase& c = GetParam();
    start(c.make);
    EXPECT_EQ(menus_test::runningSceneName(*t), c.name);
    EXPECT_THAT(hostCallsWithScreen(), ElementsAreArray(c.hostCalls));
    EXPECT_THAT(menus_test::sounds(*t), ElementsAreArray(c.sounds));
    EXPECT_TRUE(chooser->isKeypadEnabled());
    EXPECT_TRUE(chooser->isTouchEnabled());
    ASSERT_NE(t.sim.findImage(c.panel), nullptr);
    // The panel and the title hang under the content node and so drop in with it, while the two
    // backdrops belong to the chooser itself and stand still.
    EXPECT_EQ(t.sim.findImage(c.panel)->parent(), chooser->content());
    EXPECT_EQ(t.sim.findImage(c.panel)->position(), (engine::Vec2{510, 361}));
    // The background and then the frame, both centred on the screen itself.
    const auto& layers = chooser->children();
    // Fatal, because the next lines index the first two children.
    ASSERT_GE(layers.size(), 2u);
    EXPECT_EQ(layers[0], t.sim.findImage("main_bg.png"));
    EXPECT_EQ(layers[1], t.sim.findImage("choose_activity_bg.png"));
    for (const engine::Node* backdrop : {layers[0], layers[1]})
        EXPECT_EQ(backdrop->position(), (engine::Vec2{512, 384}));
    const engine::Label* label = titleLabel();
    if (c.title == nullptr) {
        EXPECT_EQ(label, nullptr);
    } else {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->string(), c.title);
        EXPECT_EQ(label->fontName(), "Label_font.ttf");
        EXPECT_EQ(label->fontSize(), 60);
        EXPECT_EQ(label->position(), (engine::Vec2{512, 560}));
        EXPECT_EQ(label->color(), (engine::Color3B{61, 30, 0}));
        EXPECT_EQ(label->zOrder(), 20);
    }
}

// A single frame is enough for the switch, so the key goes round the 0.3 s delay that a button
// press has.
TEST_P(MenusChooserWhole, BackKeyLeavesAtOnceWithoutSound) {
    const ChooserCase& c = GetParam();
    startLanded(c.make);
    t.sim.back();
    t.sim.frames(1);
    EXPECT_EQ(menus_test::runningSceneName(*t), c.back);
    EXPECT_THAT(menus_test::sceneNames(*t), ElementsAre(c.back));
    // The list need not be empty: where the key leads to the hub, the hub has already spoken its
    // own line. Only the button's sound must be missing.
    EXPECT_THAT(menus_test::sounds(*t), Not(Contains("Play area Button.m4a")));
}

TEST_F(MenusChooser, ThePanelFallsPastItsPlaceAndSettlesBackOnIt) {
    start(&ChooseActivityView::scene);
    float lowest = 1024;
    // 96 frames at 60 a second are the 1.6 s of kDroppedIn. The panel is read after each frame
    // because the overshoot is gone by the end, when it stands at 0 with or without it.
    for (int frame = 0; frame < 96; ++frame) {
        t.sim.frames(1);
        lowest = std::min(lowest, chooser->content()->position().y);
    }
    EXPECT_LT(lowest, -50) << "back-out easing carries the panel about a tenth of its fall too far";
    EXPECT_EQ(chooser->content()->position(), (engine::Vec2{0, 0}));
}

// The key is pressed 0.2 s in, during the 0.5 s in which the panel still hangs above. The second
// that follows gives the rest of the drop a chance to disturb the new scene.
TEST_P(MenusChooserWhole, BackKeyWinsOverADroppingPanel) {
    const ChooserCase& c = GetParam();
    start(c.make);
    t.sim.wait(0.2);  // the panel is still above the canvas
    // Starting the chooser is itself a scene switch in the event stream, so it is removed before
    // the switches are counted.
    t->events().clear();
    t.sim.back();
    t.sim.wait(1);
    EXPECT_THAT(menus_test::sceneNames(*t), ElementsAre(c.back));
}

// The back key comes right after the press, long before its 0.3 s are up. Both lead to the same
// scene, so a call-back that outlived the chooser would show as the same name listed twice.
TEST_P(MenusChooserWhole, BackKeyWinsOverAPendingPress) {
    const ChooserCase& c = GetParam();
    startLanded(c.make);
    ASSERT_TRUE(t.sim.tapImage(c.backImage));
    t.sim.back();
    t.sim.wait(1);
    // The press's call-back went with the chooser: one switch only.
    EXPECT_THAT(menus_test::sceneNames(*t), ElementsAre(c.back));
}

TEST_P(MenusChooserWhole, SecondPressRestartsTheBounceAndTheWait) {
    const ChooserCase& c = GetParam();
    startLanded(c.make);
    engine::MenuItem* back = menus_test::buttonShowing(t, c.backImage);
    ASSERT_TRUE(t.sim.tapImage(c.backImage));
    t.sim.wait(0.2);
    ASSERT_TRUE(t.sim.tapImage(c.backImage));
    t.sim.wait(0.15 - engine::Simulator::kFrame);
    EXPECT_NEAR(back->scaleX(), 1.3f, 0.01f);
    t.sim.wait(0.1);  // 0.45 s after the first press
    EXPECT_EQ(menus_test::runningSceneName(*t), c.name);
    t.sim.wait(0.1);
    EXPECT_EQ(menus_test::runningSceneName(*t), c.back);
    t.sim.wait(1);
    EXPECT_THAT(menus_test::sceneNames(*t), ElementsAre(c.back));
    // Each press speaks, although only the last one opens the scene.
    EXPECT_EQ(menus_test::countOf(menus_test::sounds(*t), "Play area Button.m4a"), 2u);
}

// Each button waits on its own, unlike two presses on the same one. Pressed at 0 and 0.1 s, they
// are due at 0.3 and 0.4 s; the first to fire replaces the chooser, and the other's call-back goes
// with it.
TEST_P(MenusChooserWhole, APressOnAnotherButtonDoesNotCancelTheFirst) {
    const ChooserCase& c = GetParam();
    startLanded(c.make);
    ASSERT_TRUE(t.sim.tapImage(c.backImage));
    t.sim.wait(0.1);
    ASSERT_TRUE(t.sim.tapImage(c.otherImage));
    t.sim.wait(0.25);  // 0.35 s after the first press
    EXPECT_EQ(menus_test::runningSceneName(*t), c.back);
    t.sim.wait(1);
    EXPECT_THAT(menus_test::sceneNames(*t), ElementsAre(c.back));
}

TEST_P(MenusChooserWhole, ButtonsTakePressesWhileThePanelDropsIn) {
    const ChooserCase& c = GetParam();
    start(c.make);
    t.sim.wait(0.75);  // a quarter of the fall: the back button has just come into view
    // Makes sure the press really meets a falling panel, so the test cannot pass on one that has
    // landed. Back-out easing covers most of the way early, which is why the button is already in
    // view.
    ASSERT_GT(chooser->content()->position().y, 100);
    ASSERT_TRUE(t.sim.tapImage(c.backImage));
    t.sim.wait(0.4);
    EXPECT_EQ(menus_test::runningSceneName(*t), c.back);
}

// Calls the handler directly, since no button on screen carries tag 999. The hub's hideMore does
// not depend on finding the tag, but the sound and the scene switch do; 0.5 s is well past the
// usual 0.3 s delay.
TEST_P(MenusChooserWhole, ATagOutsideTheTableOnlyHidesThePromotionInTheHub) {
    const ChooserCase& c = GetParam();
    startLanded(c.make);
    engine::MenuItem stray;
    stray.setTag(999);
    chooser->Button_Select_Action(&stray);
    t.sim.wait(0.5);
    EXPECT_TRUE(menus_test::sounds(*t).empty());
    EXPECT_EQ(menus_test::runningSceneName(*t), c.name);
    const bool hub = std::string(c.name) == "ChooseActivityView";
    EXPECT_EQ(menus_test::hostMethods(*t),
              hub ? std::vector<std::string>{"hideMore"} : std::vector<std::string>{});
}

TEST_P(MenusChooserWhole, EveryTouchPhaseDropsTheTexturesNothingShows) {
    startLanded(GetParam().make);
    // Clear of the buttons, whose places begin at x 250 and y 223, so no press mixes with the
    // plain touch.
    const engine::Vec2 corner{40, 40};
    const char* unshown = "main_bg_.png";  // the title screen's background
    // One touch is played through its three phases. The helper loads the texture afresh each time,
    // so every phase has to drop it by itself.
    EXPECT_TRUE(menus_test::touchDropsUnshownTexture(*t, unshown, [&] { t.sim.down(corner); }));
    EXPECT_TRUE(menus_test::touchDropsUnshownTexture(*t, unshown, [&] { t.sim.move({60, 40}); }));
    EXPECT_TRUE(menus_test::touchDropsUnshownTexture(*t, unshown, [&] { t.sim.up({60, 40}); }));
    // Exactly one line for the whole touch: only the release writes, and it gives its own point
    // (60, 40), not the one where the finger went down.
    EXPECT_THAT(logs(), ElementsAre(" X :  60 Y :  40"));
    EXPECT_TRUE(t->textures().contains("main_bg.png"));  // shown, so kept
}

INSTANTIATE_TEST_SUITE_P(EveryChooser, MenusChooserWhole, ::testing::ValuesIn(kChooserCases));

// ---- design scales on a window that is not 1024 x 768 ----

class MenusChooserWideWindow : public MenusChooser {
  protected:
    // The base SetUp has to be called by hand, as this one replaces it. The resolution is set
    // here, before any chooser is built, so that the nodes get their scales from it.
    void SetUp() override {
        MenusChooser::SetUp();
        // 2 across and 1 up: a full-scale node is (2, 1), the mean is 1.5.
        t->director().setDesignResolution({2048, 768}, engine::ResolutionPolicy::ExactFit);
    }
    void pressAndSettle(const char* image) {
        ASSERT_TRUE(t.sim.tapImage(image));
        t.sim.wait(0.15 - engine::Simulator::kFrame);
        peak = menus_test::buttonShowing(t, image)->scaleX();
        t.sim.wait(0.2);  // the call-back has run: the destination is not built, so it stays
        t.sim.wait(0.3);
    }
    float peak = 0;
};

// The bounce works with one scale for both axes. The rugby button starts at (2, 1), peaks at 1.3 x
// 1.5 = 1.95 on both and comes down towards 1.5, so its first shape is not restored.
TEST_F(MenusChooserWideWindow, SportsButtonsDrawnAtFullScaleAreLeftAtTheMeanAfterAPulse) {
    startLanded(kSports);
    engine::MenuItem* rugby = menus_test::buttonShowing(t, "sports_select_rugby_btn.png");
    EXPECT_EQ(rugby->scaleX(), 2.0f);
    EXPECT_EQ(rugby->scaleY(), 1.0f);
    EXPECT_EQ(menus_test::buttonShowing(t, "food_select_back_btn.png")->scaleX(), 1.5f);
    EXPECT_EQ(t.sim.findImage("food_select_panel.png")->scaleX(), 2.0f);
    // The rugby game opens 0.3 s after the press, as the pulse comes back down to the mean.
    ASSERT_TRUE(t.sim.tapImage("sports_select_rugby_btn.png"));
    t.sim.wait(0.15 - engine::Simulator::kFrame);
    EXPECT_NEAR(rugby->scaleX(), 1.3f * 1.5f, 0.02f);
    EXPECT_NEAR(rugby->scaleY(), 1.3f * 1.5f, 0.02f);
    // Stops 0.3 s after the press less one frame, while the button still exists. A steady descent
    // of 0.45 over nine frames has 0.05 to go at that point, which is why 0.06 is allowed.
    t.sim.wait(0.15 - engine::Simulator::kFrame);
    EXPECT_NEAR(rugby->scaleX(), 1.5f, 0.06f);
    EXPECT_EQ(rugby->scaleY(), rugby->scaleX());
}

// These buttons already stand at the mean, so the bounce goes from 1.5 to 1.95 and back to where
// it began.
TEST_F(MenusChooserWideWindow, FoodButtonsPulseAroundTheMean) {
    startLanded(kFood);
    engine::MenuItem* juice = menus_test::buttonShowing(t, "food_juices_select_btn.png");
    EXPECT_EQ(juice->scaleX(), 1.5f);
    ASSERT_TRUE(t.sim.tapImage("food_juices_select_btn.png"));
    // The button bounces around the mean until the juice scene replaces the chooser.
    float highest = 0, last = 0;
    // The scale is read before each step, and the loop ends as soon as the scene has changed, so
    // the button is never read after its chooser is gone. The 60 frames are a limit of one second
    // in case no switch comes.
    for (int frame = 0; frame < 60; ++frame) {
        highest = std::max(highest, juice->scaleX());
        last = juice->scaleX();
        t.sim.frames(1);
        if (menus_test::runningSceneName(*t) != "FoodSelectView")
            break;
    }
    EXPECT_NEAR(highest, 1.3f * 1.5f, 0.02f);
    // The last reading before the switch is the base scale, so the bounce has finished by the time
    // the scene changes.
    EXPECT_NEAR(last, 1.5f, 0.001f);
    EXPECT_EQ(menus_test::runningSceneName(*t), "JuiceView");
}

// The hub does not fit its buttons to the design size: in the same wide window they stand at 1 and
// peak at 1.3, not at 1.5 and 1.95.
TEST_F(MenusChooserWideWindow, HubButtonsStayAtScaleOne) {
    startLanded(kHub);
    engine::MenuItem* yoga = menus_test::buttonShowing(t, "choose_activity_yoga_btn.png");
    EXPECT_EQ(yoga->scaleX(), 1.0f);
    ASSERT_TRUE(t.sim.tapImage("choose_activity_yoga_btn.png"));
    // The button bounces around 1 until the yoga scene replaces the hub, 0.3 s after the press,
    // when the pulse is back at its base.
    float highest = 0, last = 0;
    for (int frame = 0; frame < 60; ++frame) {
        highest = std::max(highest, yoga->scaleX());
        last = yoga->scaleX();
        t.sim.frames(1);
        if (menus_test::runningSceneName(*t) != "ChooseActivityView")
            break;
    }
    EXPECT_NEAR(highest, 1.3f, 0.02f);
    EXPECT_NEAR(last, 1.0f, 0.001f);
    EXPECT_EQ(menus_test::runningSceneName(*t), "YogaView");
}

}  // namespace
}  // namespace tumblekin
