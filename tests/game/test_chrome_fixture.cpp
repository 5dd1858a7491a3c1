// The activity scene chrome on a small scene of its own, one row per kind of scene: the menu
// button, the settings group's resting place, the gauge bars, the exits and the touch log.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Classes/shell/game_state.h"
#include "Classes/widgets/activity_chrome.h"
#include "Classes/widgets/activity_layer.h"
#include "engine/engine.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "tests/game/workout_fixture.h"

namespace tumblekin {
namespace {

using workout_test::Lines;

// A scene that carries the chrome and nothing else: the activity layer's back key and touch
// bookkeeping with no handling of its own.
class ChromeFixture : public ActivityLayer {
  public:
    explicit ChromeFixture(ActivityKind kind) : ActivityLayer(kind) {}
    // Makes the same calls for each kind of scene, so whatever differs between the rows below
    // comes from the kind handed to the constructor. If the layer itself fails, no chrome is
    // built.
    bool init() override {
        if (!Layer::init())
            return false;
        chrome.begin();
        chrome.GaugeBarsCreate();
        chrome.SettingButtonCreate();
        chrome.MenuButtonCreate();
        return true;
    }
    // Opens the base class's chrome to the tests. The member hides the function of the same name,
    // hence the qualified call; the base is constructed first, so the reference can be bound here.
    ActivityChrome& chrome = ActivityLayer::chrome();
};

// Keeps the scene building apart from gtest, so that both the table-driven tests and the single
// ones can inherit it.
class ChromeOnFixture : public workout_test::WorkoutFixture {
  public:
    // Builds a scene of the given kind and makes it the running one. The gauge values are set
    // after the reset, which would wipe them, and before init, which builds the bars from them.
    // The returned reference is good until the scene is replaced.
    ChromeFixture& run(ActivityKind kind, float health = 50, float energy = 30) {
        resetGameState();
        health_value = health;
        energy_value = energy;
        auto layer = std::make_unique<ChromeFixture>(kind);
        EXPECT_TRUE(layer->init());
        auto scene = engine::Scene::create();
        // The scene takes over the layer, so the plain pointer from addChild is kept for the
        // tests.
        ChromeFixture* raw = scene->addChild(std::move(layer));
        t->director().runWithScene(std::move(scene));
        t.sim.frames(1);
        // Sets aside what building the scene and its first frame produced; the announcement test
        // reads it from here.
        entryEvents = t->events().take();
        return *raw;
    }
};

// What is expected of one kind of scene. A new kind needs one row in kRows and then runs through
// all the ChromeScenes tests.
struct Row {
    ActivityKind kind;
    const char* name;
    float menuX;
    // Left empty for a scene without gauges. The tests look at energyBar alone to decide that, so
    // the two must be filled or empty together.
    std::optional<engine::Vec2> energyBar, healthBar;
    bool settingsOnScreen;
    bool exitsStopEffects;
    bool touchUpLog;
    // Lets gtest name the scene in a failure message instead of dumping the bytes of the row.
    friend std::ostream& operator<<(std::ostream& o, const Row& r) { return o << r.name; }
};

using K = ActivityKind;
// The gauge places that the rows share. kWE also has a second role: the 95 percent test takes a
// row for a workout when its energy bar stands there.
constexpr engine::Vec2 kWE{100, 660}, kWH{100, 590}, kFE{252, 452}, kFH{252, 552}, kME{252, 645};
// clang-format off
const Row kRows[] = {
    // scene            name             menu x  energy bar    health bar    settings on  exits stop  touch log
    {K::AbsView,      "AbsView",       940,    kWE,          kWH,          false,       false,      false},
    {K::CardioView,   "CardioView",    940,    kWE,          kWH,          true,        false,      true},
    {K::ChestView,    "ChestView",     940,    kWE,          kWH,          true,        false,      true},
    {K::NeckView,     "NeckView",      940,    kWE,          kWH,          false,       false,      true},
    {K::LowerArmView, "LowerArmView",  940,    kWE,          kWH,          false,       false,      true},
    {K::UpperArmView, "UpperArmView",  940,    kWE,          kWH,          false,       false,      true},
    {K::LowerLegView, "LowerLegView",  940,    kWE,          kWH,          false,       false,      true},
    {K::UpperLegView, "UpperLegView",  940,    kWE,          kWH,          false,       false,      true},
    {K::YogaView,     "YogaView",      940,    std::nullopt, std::nullopt, false,       true,       true},
    {K::FoodView,     "FoodView",      940,    kFE,          kFH,          false,       false,      true},
    {K::JuiceView,    "JuiceView",     940,    kFE,          kFH,          false,       false,      true},
    {K::MedicalView,  "MedicalView",   940,    kME,          kFH,          false,       false,      true},
    {K::DressupView,  "DressupView",   790,    std::nullopt, std::nullopt, false,       true,       true},
};
// clang-format on

class ChromeScenes : public ::testing::TestWithParam<Row>, public ChromeOnFixture {};

TEST_P(ChromeScenes, AnnouncesTheSceneToTheHost) {
    run(GetParam().kind);
    Lines methods, args;
    // Keeps the calls to the host in their order and drops other events, so sounds or logs on
    // entry do not shift the indices checked below.
    for (const engine::Event& e : entryEvents) {
        if (e.kind != "host")
            continue;
        methods.push_back(e.text("method"));
        args.push_back(e.text("arg"));
    }
    // Further calls may follow; only the first two are fixed. For AbsView the second one carries
    // Tumblekin_AbsView.
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(methods[0], "mainScreenFalse");
    EXPECT_EQ(methods[1], "sendScreen");
    EXPECT_EQ(args[1], std::string("Tumblekin_") + GetParam().name);
}

TEST_P(ChromeScenes, PlacesTheMenuButtonAndTheSettingsGroup) {
    ChromeFixture& s = run(GetParam().kind);
    const ImageButton& menu = s.chrome.menuButton();
    EXPECT_EQ(menu.menu->position(), (engine::Vec2{GetParam().menuX, 635}));
    EXPECT_EQ(menu.menu->zOrder(), 100);
    EXPECT_EQ(menu.item->tag(), 1001);
    EXPECT_FLOAT_EQ(menu.item->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(menu.item->scaleY(), 1.0f);
    for (const ImageButton* b :
         {&s.chrome.levelButton(), &s.chrome.homeButton(), &s.chrome.soundButton()}) {
        // The three buttons of the column wait far outside the screen in each kind of scene, even
        // where the settings button can be reached.
        EXPECT_EQ(b->menu->position(), (engine::Vec2{100000000, 100000000}));
        EXPECT_EQ(b->menu->zOrder(), 300);
    }
    // Where it is on screen, the settings button shares the menu button's exact spot, for example
    // 940, 635 in CardioView.
    const engine::Vec2 settingsAt = GetParam().settingsOnScreen
                                        ? engine::Vec2{GetParam().menuX, 635}
                                        : engine::Vec2{100000000, 100000000};
    EXPECT_EQ(s.chrome.settingsButton().menu->position(), settingsAt);
}

TEST_P(ChromeScenes, ShowsTheGaugesWhereTheSceneHasThem) {
    run(GetParam().kind);
    engine::Sprite* energy = workout_test::findSprite(
        layer(), [](const std::string& i) { return i == "energy_bg_bar.png"; });
    engine::Sprite* health = workout_test::findSprite(
        layer(), [](const std::string& i) { return i == "health_bg_bar.png"; });
    // A scene without an energy bar must have no health bar either, and there is nothing more to
    // measure.
    if (!GetParam().energyBar) {
        EXPECT_EQ(energy, nullptr);
        EXPECT_EQ(health, nullptr);
        return;
    }
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(energy->position(), *GetParam().energyBar);
    EXPECT_EQ(health->position(), *GetParam().healthBar);
    EXPECT_EQ(energy->anchorPoint(), (engine::Vec2{0.3f, 0.5f}));
    // 30 and 50 are the defaults of run(). They differ, so bars that were mixed up would show.
    EXPECT_FLOAT_EQ(barPercentage("energy_bg_bar.png"), 30);
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 50);
    // The fills sit inside their backgrounds (200 x 40 in the pack).
    EXPECT_NEAR(energy->children().front()->position().x, 200 / 1.77f, 0.01);
    // About 117.65 here against 112.99 for the energy fill: the two bars use different divisors,
    // and the tolerance is tight enough to tell them apart.
    EXPECT_NEAR(health->children().front()->position().x, 200 / 1.7f, 0.01);
    EXPECT_NEAR(health->children().front()->position().y, 40 / 1.8f, 0.01);
}

TEST_P(ChromeScenes, ShowsNinetyFivePercentHealthAsTheWorkoutsShowIt) {
    run(GetParam().kind, 95);
    if (!GetParam().energyBar)
        return;
    const bool workout = GetParam().energyBar == kWE;
    // In the workouts 95 is raised to 100 in the game value itself, while the bar stops at 99. The
    // food, juice and medical scenes leave both at 95.
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), workout ? 99 : 95);
    EXPECT_FLOAT_EQ(health_value, workout ? 100 : 95);
}

TEST_P(ChromeScenes, LevelAndHomeLeaveForTheActivityChooser) {
    for (bool home : {false, true}) {
        // Built anew for each exit, because the first one has already left the scene.
        ChromeFixture& s = run(GetParam().kind);
        // Drops what the entry recorded, so that the click and the stop found below belong to the
        // exit.
        t->events().clear();
        home ? s.chrome.HomeAction() : s.chrome.LevelAction();
        t.sim.frames(1);
        EXPECT_EQ(sceneName(), "ChooseActivityView");
        auto all = t->events().all();
        auto click = std::find_if(all.begin(), all.end(), [](const auto& e) {
            return e.kind == "sound" && e.text("name") == "Play area Button.m4a";
        });
        auto stopAll = std::find_if(all.begin(), all.end(),
                                    [](const auto& e) { return e.kind == "sound-stop-all"; });
        ASSERT_NE(click, all.end());
        // Compares positions in the event list: where the effects are stopped, that has to come
        // before the click, or the click would be cut off with them. Only YogaView and DressupView
        // expect it.
        EXPECT_EQ(stopAll != all.end() && stopAll < click, GetParam().exitsStopEffects);
    }
}

TEST_P(ChromeScenes, WritesTheTouchPointOnTouchUp) {
    run(GetParam().kind);
    t.sim.tap({300, 200});
    Lines lines = logs();
    // Matches the line exactly, with its leading space. A tap is one touch, so a scene that logs
    // writes it once, and AbsView not at all.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " X : 300 Y : 200"),
              GetParam().touchUpLog ? 1 : 0);
}

TEST_P(ChromeScenes, EveryTouchPhaseDropsTheTexturesNothingShows) {
    run(GetParam().kind);
    // One touch is carried through its phases, so the order of these three lines matters: the move
    // and the up need the finger that went down here.
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.down({300, 200}); }));
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.move({310, 200}); }));
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.up({310, 200}); }));
    EXPECT_TRUE(t->textures().contains("menu_menu.png"));  // shown, so kept
}

// The scene's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, ChromeScenes, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

class ChromeBehaviour : public ::testing::Test, public ChromeOnFixture {};

TEST_F(ChromeBehaviour, TheMenuButtonLeavesOnceAndSilencesTheScene) {
    run(ActivityKind::FoodView);
    // Two taps before the next frame: the second finds the button disabled.
    for (int i = 0; i < 2; ++i) {
        t.sim.down({940, 635});
        t.sim.up({940, 635});
    }
    Lines heard = sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "other button.mp3"), 1);
    // One stop for two taps: the second tap neither sounds nor silences again.
    EXPECT_EQ(t->events().ofKind("sound-stop-all").size(), 1u);
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    Lines switched = scenes();
    // Counts the switches as well, since two switches to the same scene would still leave the
    // right scene name.
    EXPECT_EQ(std::count(switched.begin(), switched.end(), "ChooseActivityView"), 1);
}

TEST_F(ChromeBehaviour, AfterTheMenuButtonTheSceneTakesNoMoreTouchesOrBackKey) {
    ChromeFixture& s = run(ActivityKind::JuiceView);
    // Called directly and without a frame afterwards, so the scene is still there to be asked
    // about its touches and keys.
    s.chrome.method_one();
    EXPECT_FALSE(s.isTouchEnabled());
    EXPECT_FALSE(s.isKeypadEnabled());
}

TEST_F(ChromeBehaviour, TheBackKeyLeavesAtOnceWithoutASound) {
    run(ActivityKind::MedicalView);
    t.sim.back();
    // Only the chooser's own voice (it is built at once); the chrome plays and stops nothing.
    Lines heard = sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "other button.mp3"), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Play area Button.m4a"), 0);
    EXPECT_TRUE(t->events().ofKind("sound-stop-all").empty());
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
}

TEST_F(ChromeBehaviour, SoundSwitchOffOnEntryTurnsOnWithOneTap) {
    Sound_Check = 0;
    resetGameState();
    ChromeFixture* s = nullptr;
    {
        // run() resets the variables; set the switch after it and build again.
        auto layer = std::make_unique<ChromeFixture>(ActivityKind::YogaView);
        // Has to come before init, which picks the sound button's picture from the switch.
        Sound_Check = 0;
        layer->init();
        auto scene = engine::Scene::create();
        s = scene->addChild(std::move(layer));
        t->director().runWithScene(std::move(scene));
        t.sim.frames(1);
    }
    EXPECT_EQ(s->chrome.soundButton().item->normalImage()->imageName(), "menu_sound_off.png");
    // The pressed picture matches the normal one, so the button does not flash the wrong state
    // under the finger.
    EXPECT_EQ(s->chrome.soundButton().item->selectedImage()->imageName(), "menu_sound_off.png");
    // Leaves only the events of the tap, whose number and order are checked below.
    t->events().clear();
    s->chrome.SoundAction();
    EXPECT_EQ(Sound_Check, 1);
    EXPECT_EQ(s->chrome.soundButton().item->normalImage()->imageName(), "menu_sound_on.png");
    auto all = t->events().all();
    // Exactly three, so an extra sound or a second volume change would be noticed.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].kind, "sound");  // the click starts before the volume changes
    EXPECT_EQ(all[0].text("name"), "Play area Button.m4a");
    EXPECT_EQ(all[1].kind, "music-resume");
    EXPECT_EQ(all[2].kind, "effects-volume");
    EXPECT_DOUBLE_EQ(std::get<double>(*all[2].field("value")), 1.0);

    // The second tap takes the way back: the music pauses and the effects fall silent.
    s->chrome.SoundAction();
    EXPECT_EQ(Sound_Check, 0);
    EXPECT_EQ(s->chrome.soundButton().item->normalImage()->imageName(), "menu_sound_off.png");
    EXPECT_EQ(t->events().ofKind("music-pause").size(), 1u);
    // Takes the last volume event, because the list still holds the 1.0 from the first tap.
    EXPECT_DOUBLE_EQ(std::get<double>(*t->events().ofKind("effects-volume").back().field("value")),
                     0.0);
}

}  // namespace
}  // namespace tumblekin
