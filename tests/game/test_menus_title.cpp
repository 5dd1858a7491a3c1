// The title screen: the drop-in picture, the ball's flight, the play button, the settings panel
// with its sound switch and share button, and the back key.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/menus/hello_world.h"
#include "Classes/shell/game_state.h"
#include "engine/nodes/menu_item.h"
#include "tests/game/test_menus_support.h"
#include "tests/support/test_engine.h"

namespace tumblekin {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr float kDroppedIn = 1.6f;  // 0.5 s wait + 1.0 s fall, and a little more

// Runs the title screen on a fresh engine. The events of the opening are kept, since some tests
// are about them; the others clear the stream before they act.
class MenusTitle : public ::testing::Test {
  protected:
    void SetUp() override {
        resetGameState();
        t->director().runWithScene(HelloWorld::scene());
        title = menus_test::runningLayer<HelloWorld>(*t);
        ASSERT_NE(title, nullptr);
    }
    // Finds a button by the picture it shows at the moment, so the sound button has to be asked
    // for under its other picture once it has been switched off.
    engine::MenuItem* button(const char* image) { return menus_test::buttonShowing(t, image); }
    engine::Vec2 worldOf(engine::Node* node) { return node->convertToWorldSpace({0, 0}); }
    // The two buttons in the panel take no presses until 1 s after the settings tap, so 1.1 s pass
    // before a test may use them.
    void openPanel() {
        ASSERT_TRUE(t.sim.tapImage("menu_setting.png"));
        t.sim.wait(1.1);
    }

    testing_support::TestEngine t{menus_test::placeholderPack()};
    HelloWorld* title = nullptr;
};

TEST_F(MenusTitle, AnnouncesTheHomeScreenAndSendsNoScreenName) {
    EXPECT_THAT(menus_test::hostMethods(*t), ElementsAre("mainScreenTrue", "showMore"));
    EXPECT_EQ(menus_test::sceneNames(*t), std::vector<std::string>{"HelloWorld"});
}

// The canvas is 768 high, so a content node at 1000 or more is out of sight. The ball and the play
// button are both followed because they have to arrive together.
TEST_F(MenusTitle, ContentDropsInFromAboveTheCanvas) {
    engine::Node* ball = t.sim.findImage("main_ball.png");
    ASSERT_NE(ball, nullptr);
    t.sim.frames(1);
    EXPECT_GE(worldOf(ball->parent()).y, 1000);
    t.sim.wait(kDroppedIn);
    EXPECT_EQ(ball->parent()->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(worldOf(button("main_play_button.png")->parent()), (engine::Vec2{324, 240}));
    // The settings panel does not drop: it stands at the upper left from the start.
    EXPECT_EQ(button("menu_setting.png")->convertToWorldSpace({0, 0}).x,
              80 - button("menu_setting.png")->contentSize().width * 0.8f / 2);
}

// Positions and anchors are read relative to the parent, so the test need not wait for the drop.
TEST_F(MenusTitle, PicturesStandInTheirPlacesAndAllButTheBackgroundDropIn) {
    struct Placed {
        const char* image;
        engine::Vec2 position;
        engine::Vec2 anchor;
    };
    const Placed kPictures[] = {
        {"main_ball.png", {755, 439}, {0.5f, 0.5f}},
        {"main_rotate_btn.png", {166, 487}, {0.5f, 0.5f}},
        {"main_title_english.png", {540, 371}, {0.5f, 0.5f}},
        {"main_punching_bag.png", {134, 320}, {0.5f, 1.0f}},  // it hangs from its top edge
    };
    // Taken from the ball, then required of the other three pictures: sharing one parent is what
    // makes them fall as one. The background hangs on the screen itself and stays put.
    engine::Node* content = t.sim.findImage("main_ball.png")->parent();
    for (const Placed& p : kPictures) {
        engine::Node* node = t.sim.findImage(p.image);
        ASSERT_NE(node, nullptr) << p.image;
        EXPECT_EQ(node->parent(), content) << p.image;
        EXPECT_EQ(node->position(), p.position) << p.image;
        EXPECT_EQ(node->anchorPoint(), p.anchor) << p.image;
    }
    engine::Node* background = t.sim.findImage("main_bg_.png");
    EXPECT_EQ(background->parent(), title);
    EXPECT_EQ(background->position(), (engine::Vec2{512, 384}));
    EXPECT_EQ(content->parent(), title);
}

// The wheel turns 720 degrees a second, so 0.25 s give 180, and one frame is 12 degrees, which the
// tolerance of 12.5 allows for. The bag is at 10, 0, -10, 0 and 10 degrees after 1, 2, 3, 4 and 5
// s.
TEST_F(MenusTitle, WheelTurnsTwiceASecondAndTheBagSwingsTenDegreesEachWay) {
    engine::Node* wheel = t.sim.findImage("main_rotate_btn.png");
    engine::Node* bag = t.sim.findImage("main_punching_bag.png");
    t.sim.wait(0.25);
    EXPECT_NEAR(wheel->rotation(), 180, 12.5);
    t.sim.wait(0.75);
    EXPECT_NEAR(bag->rotation(), 10, 0.5);
    t.sim.wait(1.0);
    EXPECT_NEAR(bag->rotation(), 0, 0.5);
    t.sim.wait(1.0);
    EXPECT_NEAR(bag->rotation(), -10, 0.5);
    t.sim.wait(1.0);
    EXPECT_NEAR(bag->rotation(), 0, 0.5);
    t.sim.wait(1.0);
    EXPECT_NEAR(bag->rotation(), 10, 0.5);  // and again, for ever
}

TEST_F(MenusTitle, SaysTheTitleAfterOneSecond) {
    t.sim.wait(0.95);
    EXPECT_TRUE(menus_test::sounds(*t).empty());
    t.sim.wait(0.1);
    EXPECT_THAT(menus_test::sounds(*t), ElementsAre("Title.m4a"));
}

// The flight starts at 3.0 s and lasts 1 s, so the readings at 2.95, 3.5 and 4.25 s fall before
// it, half way and after the return. Half way from 755 to 160 is x 457.5, and a frame moves the
// ball about 10, well within the 20 allowed.
TEST_F(MenusTitle, BallFirstFliesAfterThreeSecondsInAnArcAndComesBackHidden) {
    engine::Node* ball = t.sim.findImage("main_ball.png");
    t.sim.wait(2.95);
    EXPECT_EQ(ball->position(), (engine::Vec2{755, 439}));
    t.sim.wait(0.55);  // half way: the move and the jump add up
    EXPECT_NEAR(ball->position().x, (755 + 160) / 2.0f, 20);
    EXPECT_GT(ball->position().y, 439 + 200);
    EXPECT_LT(ball->rotation(), -20);
    t.sim.wait(0.75);  // landed, hidden and carried back
    EXPECT_FALSE(ball->isVisible());
    EXPECT_EQ(ball->position(), (engine::Vec2{755, 439}));
    EXPECT_EQ(ball->rotation(), 0);
}

// The length of the rhythm is random, so the test measures it from the first two squashes, holds
// it to its limits, and then expects every later cycle to match. A rhythm drawn anew each cycle
// would fail here.
TEST_F(MenusTitle, PlayButtonRepeatsOneRhythmDrawnWhenTheScreenIsBuilt) {
    engine::MenuItem* play = button("main_play_button.png");
    std::vector<int> squashStarts;
    bool squashing = false;
    // 40 s hold four cycles of the longest kind, 8.75 s each, with 5 s left over for the start,
    // which is enough for five squashes.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        t.sim.frames(1);
        const bool now = play->scaleX() < 1.0f || play->scaleY() < 1.0f;
        // Only the frame in which a squash begins is noted; the frames that follow in the same
        // squash are skipped.
        if (now && !squashing)
            squashStarts.push_back(frame);
        squashing = now;
    }
    ASSERT_GE(squashStarts.size(), 5u);
    const int period = squashStarts[1] - squashStarts[0];
    // Each cycle lasts as long as the longer of its two sequences: at least 2 + 0.75 + 2 s.
    EXPECT_GE(period, static_cast<int>(4.75 * 60) - 1);
    // In frames the limits are 284 and 526: 4.75 s and 8.75 s at 60 a second, with one frame of
    // slack on either side.
    EXPECT_LE(period, static_cast<int>(8.75 * 60) + 1);
    for (std::size_t i = 2; i < squashStarts.size(); ++i)
        EXPECT_NEAR(squashStarts[i] - squashStarts[i - 1], period, 1) << "cycle " << i;
}

// The second tap arrives while the first is still waiting to open the chooser and does nothing at
// all: one sound, one stop of the other sounds and one switch.
TEST_F(MenusTitle, PlayTappedTwiceQuicklyEntersTheActivityChooserOnce) {
    t.sim.wait(kDroppedIn);
    t->events().clear();
    ASSERT_TRUE(t.sim.tapImage("main_play_button.png"));
    ASSERT_TRUE(t.sim.tapImage("main_play_button.png"));
    t.sim.wait(0.2);
    EXPECT_EQ(menus_test::runningSceneName(*t), "HelloWorld");
    t.sim.wait(0.3);
    EXPECT_EQ(menus_test::runningSceneName(*t), "ChooseActivityView");
    t.sim.wait(1);
    EXPECT_THAT(menus_test::sceneNames(*t), ElementsAre("ChooseActivityView"));
    EXPECT_EQ(menus_test::countOf(menus_test::sounds(*t), "Main Screen_Button.m4a"), 1u);
    EXPECT_THAT(menus_test::logLines(*t), Contains("play Action"));
    EXPECT_EQ(t->events().ofKind("sound-stop-all").size(), 1u);
}

// Each button moves by its drawn width plus a gap of 15, the share button twice as far. With a
// picture 100 wide, drawn at 0.8, the step is 95, and they would stand at x 175 and 270.
TEST_F(MenusTitle, SettingsButtonUnfoldsTheTwoButtonsToItsRightAndEnablesThemAfterOneSecond) {
    engine::MenuItem* sound = button("menu_sound_on.png");
    engine::MenuItem* share = button("menu_share.png");
    ASSERT_TRUE(t.sim.tapImage("menu_setting.png"));
    EXPECT_EQ(title->panelOpen(), 1);
    EXPECT_FALSE(sound->isEnabled());
    t.sim.wait(0.9);
    EXPECT_FALSE(share->isEnabled());
    t.sim.wait(0.2);
    EXPECT_TRUE(sound->isEnabled());
    EXPECT_TRUE(share->isEnabled());
    const float w = sound->contentSize().width * 0.8f;
    EXPECT_NEAR(sound->position().x, 80 + (w + 15), 0.01);
    EXPECT_NEAR(share->position().x, 80 + 2 * (share->contentSize().width * 0.8f + 15), 0.01);
    EXPECT_EQ(sound->position().y, 380);
    EXPECT_EQ(menus_test::countOf(menus_test::sounds(*t), "other button.mp3"), 1u);
}

// The first tap would enable the buttons at 1.0 s, but the second, at 0.5 s, closes the panel
// again. Waiting well past that moment shows that the first tap's enabling does not come through
// afterwards.
TEST_F(MenusTitle, TwoTapsOnTheSettingsButtonWithinOneSecondEndWithTheButtonsDisabled) {
    engine::MenuItem* sound = button("menu_sound_on.png");
    engine::MenuItem* share = button("menu_share.png");
    ASSERT_TRUE(t.sim.tapImage("menu_setting.png"));
    t.sim.wait(0.5);
    const float halfWay = sound->position().x;
    ASSERT_TRUE(t.sim.tapImage("menu_setting.png"));
    EXPECT_EQ(title->panelOpen(), 0);
    t.sim.wait(0.1);
    // The fold starts from where the buttons were, not from the open place.
    EXPECT_LT(sound->position().x, halfWay);
    t.sim.wait(2);
    EXPECT_FALSE(sound->isEnabled());
    EXPECT_FALSE(share->isEnabled());
    EXPECT_EQ(sound->position(), (engine::Vec2{80, 380}));
    EXPECT_EQ(share->position(), (engine::Vec2{80, 380}));
    // The second click stopped the first before it started its own.
    const auto stops = t->events().ofKind("sound-stop");
    ASSERT_EQ(stops.size(), 2u);
    // The first sound in the stream is the first click only because the taps come early: the title
    // is not spoken until 1 s after the start.
    EXPECT_EQ(std::get<std::int64_t>(*stops[1].field("id")),
              std::get<std::int64_t>(*t->events().ofKind("sound")[0].field("id")));
}

// The switch sets both volumes to 0 and changes the button's picture. The single music-volume
// event at the end shows that entering the chooser sets no volume of its own, so the music stays
// silent there.
TEST_F(MenusTitle, SoundOffSilencesMusicAndEffectsWithoutPausingAndStaysOffInTheChooser) {
    openPanel();
    ASSERT_TRUE(t.sim.tapImage("menu_sound_on.png"));
    EXPECT_EQ(Sound_Check, 0);
    EXPECT_THAT(menus_test::volumes(*t, "music-volume"), ElementsAre(0.0));
    EXPECT_THAT(menus_test::volumes(*t, "effects-volume"), ElementsAre(0.0));
    EXPECT_NE(t.sim.findImage("menu_sound_off.png"), nullptr);
    EXPECT_EQ(t.sim.findImage("menu_sound_on.png"), nullptr);

    // The play button drops in with the content, so it has to land before it can be tapped.
    t.sim.wait(kDroppedIn);
    ASSERT_TRUE(t.sim.tapImage("main_play_button.png"));
    t.sim.wait(0.5);
    ASSERT_EQ(menus_test::runningSceneName(*t), "ChooseActivityView");
    EXPECT_EQ(Sound_Check, 0);
    EXPECT_EQ(t->sound().backgroundMusicVolume(), 0);
    EXPECT_TRUE(t->events().ofKind("music-pause").empty());
    EXPECT_THAT(menus_test::volumes(*t, "music-volume"), ElementsAre(0.0));
}

TEST_F(MenusTitle, SoundOnAgainRestoresVolumeTen) {
    openPanel();
    ASSERT_TRUE(t.sim.tapImage("menu_sound_on.png"));
    ASSERT_TRUE(t.sim.tapImage("menu_sound_off.png"));
    EXPECT_EQ(Sound_Check, 1);
    EXPECT_THAT(menus_test::volumes(*t, "music-volume"), ElementsAre(0.0, 10.0));
    EXPECT_THAT(menus_test::volumes(*t, "effects-volume"), ElementsAre(0.0, 10.0));
    EXPECT_NE(t.sim.findImage("menu_sound_on.png"), nullptr);
}

// The setting outlives the screen. It is written before the new title screen is built, because
// that is when the picture is chosen.
TEST_F(MenusTitle, ATitleScreenBuiltWithTheSoundOffShowsTheOffPicture) {
    Sound_Check = 0;
    t->director().replaceScene(HelloWorld::scene());
    t.sim.frames(1);
    EXPECT_NE(t.sim.findImage("menu_sound_off.png"), nullptr);
    EXPECT_EQ(t.sim.findImage("menu_sound_on.png"), nullptr);
}

// The title has no screen to go back to, so the key is passed to the host and no scene switch
// follows.
TEST_F(MenusTitle, BackKeyGoesToTheHostAndTheScreenStays) {
    t->events().clear();
    t.sim.back();
    t.sim.frames(2);
    EXPECT_THAT(menus_test::hostMethods(*t), ElementsAre("getInstance"));
    EXPECT_EQ(menus_test::runningSceneName(*t), "HelloWorld");
}

TEST_F(MenusTitle, TouchUpOnTheScreenWritesThePoint) {
    t->events().clear();
    t.sim.tap({50, 60});
    EXPECT_THAT(menus_test::logLines(*t), ElementsAre(" X :  50 Y :  60"));
}

TEST_F(MenusTitle, EveryTouchPhaseDropsTheTexturesNothingShows) {
    // One underscore apart from the title's own main_bg_.png, which the last check expects to stay
    // in the cache.
    const char* unshown = "main_bg.png";  // the choosers' background
    EXPECT_TRUE(menus_test::touchDropsUnshownTexture(*t, unshown, [&] { t.sim.down({900, 700}); }));
    EXPECT_TRUE(menus_test::touchDropsUnshownTexture(*t, unshown, [&] { t.sim.move({910, 700}); }));
    EXPECT_TRUE(menus_test::touchDropsUnshownTexture(*t, unshown, [&] { t.sim.up({910, 700}); }));
    EXPECT_TRUE(t->textures().contains("main_bg_.png"));  // shown, so kept
}

// ---- sharing ----

class MenusTitleShare : public MenusTitle {
  protected:
    // The panel is opened first, because the share button takes no presses while it is folded. The
    // events are cleared afterwards, so the settings click and the opening are not counted.
    void share() {
        openPanel();
        t->events().clear();
        ASSERT_TRUE(t.sim.tapImage("menu_share.png"));
    }
    // The same name is handed to the host, without the folder.
    std::filesystem::path picture() { return t.writable() / "Image_Save.png"; }
    std::vector<std::string> drawn;
};

// The renderer writes the names of the drawn images into the list, which each capture starts
// afresh.
TEST_F(MenusTitleShare, PictureHasNeitherThePlayButtonNorThePanel) {
    t->setRenderer(std::make_unique<menus_test::CaptureRenderer>(&drawn));
    // Once landed, the play button would be in the picture, so its absence shows that it was
    // hidden for the capture and not merely still above the canvas.
    t.sim.wait(kDroppedIn);
    share();
    EXPECT_TRUE(std::filesystem::exists(picture()));
    EXPECT_THAT(drawn, Contains("main_bg_.png"));
    EXPECT_THAT(drawn, Contains("main_title_english.png"));
    for (const char* hidden :
         {"main_play_button.png", "menu_setting.png", "menu_sound_on.png", "menu_share.png"})
        EXPECT_THAT(drawn, Not(Contains(hidden))) << hidden;
    EXPECT_THAT(menus_test::logLines(*t), Contains("Image Captured Successfully"));
    // On the screen both are back at once.
    EXPECT_TRUE(button("menu_share.png")->isVisible());
    EXPECT_TRUE(button("main_play_button.png")->isVisible());
}

// The promotion is hidden before the picture goes to the host and returns after 0.5 s, so it is
// still missing at 0.45 s and back at 0.55 s.
TEST_F(MenusTitleShare, HandsTheFileToTheHostAndBringsThePromotionBackHalfASecondLater) {
    share();
    EXPECT_THAT(menus_test::hostMethods(*t), ElementsAre("hideMore", "SaveImageAndroidJNI"));
    EXPECT_EQ(shell_test::hostCalls(*t).back().arg, "Image_Save.png");
    t.sim.wait(0.45);
    EXPECT_THAT(menus_test::hostMethods(*t), ElementsAre("hideMore", "SaveImageAndroidJNI"));
    t.sim.wait(0.1);
    EXPECT_THAT(menus_test::hostMethods(*t),
                ElementsAre("hideMore", "SaveImageAndroidJNI", "showMore"));
}

// No renderer is set here, so nothing can be captured. The host is called all the same, and the
// hidden buttons are on the screen again.
TEST_F(MenusTitleShare, WithoutARendererThePictureIsLostButTheShareGoesOn) {
    share();
    EXPECT_FALSE(std::filesystem::exists(picture()));
    EXPECT_THAT(menus_test::hostMethods(*t), Contains("SaveImageAndroidJNI"));
    for (const char* image :
         {"main_play_button.png", "menu_setting.png", "menu_sound_on.png", "menu_share.png"})
        EXPECT_NE(t.sim.findImage(image), nullptr) << image;
}

// For 2 s after sharing, both the panel's buttons and the screen's own touches are off, so the
// first taps leave no log line and no change in Sound_Check. The same taps are repeated afterwards
// to show that they do work.
TEST_F(MenusTitleShare, ButtonsAndScreenTouchesWorkAgainTwoSecondsLater) {
    share();
    EXPECT_FALSE(button("menu_sound_on.png")->isEnabled());
    t.sim.tap({500, 700});  // the screen's own touches are off
    ASSERT_TRUE(t.sim.tapImage("menu_sound_on.png"));
    EXPECT_EQ(Sound_Check, 1);
    t.sim.wait(1.8);
    EXPECT_FALSE(button("menu_sound_on.png")->isEnabled());
    EXPECT_THAT(menus_test::logLines(*t), Not(Contains(" X : 500 Y : 700")));
    // 1.8 s and 0.2 s alone only just make 2 s; the frames used by the taps in between carry the
    // total past it.
    t.sim.wait(0.2);
    ASSERT_TRUE(t.sim.tapImage("menu_sound_on.png"));
    EXPECT_EQ(Sound_Check, 0);
    t.sim.tap({500, 700});
    EXPECT_THAT(menus_test::logLines(*t), Contains(" X : 500 Y : 700"));
    EXPECT_EQ(title->panelOpen(), 1);  // sharing leaves the panel as it was
}

// Sharing drops even textures that are on the screen, unlike a touch, which keeps those. The
// sprites hold on to their pictures, so a name missing from the cache does not mean that the image
// is gone from view.
TEST_F(MenusTitleShare, EmptiesTheTextureCacheButKeepsTheShownPictures) {
    share();
    EXPECT_FALSE(t->textures().contains("main_bg_.png"));
    EXPECT_NE(t.sim.findImage("main_bg_.png"), nullptr);
    EXPECT_GT(t.sim.findImage("main_bg_.png")->contentSize().width, 0);
}

}  // namespace
}  // namespace tumblekin
