// The pieces the care scenes share, each on a bare stage: the character's parts, breath and
// blink; the hint arrow's bob and swing; the reward of 20 health that never passes 100, with
// its chime and hearts; the full-health dimming; the bursts that go once finished; the sip loop
// that never outlives its drink.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/care/care_character.h"
#include "Classes/care/health_reward.h"
#include "Classes/care/hint_arrow.h"
#include "Classes/care/particle_burst.h"
#include "Classes/care/sip_loop.h"
#include "Classes/shell/game_state.h"
#include "Classes/widgets/image_button.h"
#include "engine/nodes/particle_system.h"
#include "tests/game/care_fixture.h"

namespace tumblekin {
namespace {

using care_test::Lines;
using care_test::Stage;
using engine::Vec2;

// Base fixture for the care tests: gtest drives it, while CareFixture supplies the stage, the
// simulated clock and the recorded sounds. The arrow, reward and burst fixtures further down
// derive from it, so a helper added here reaches them too.
class CareShared : public ::testing::Test, public care_test::CareFixture {
  public:
    // Looks at the stage's direct children and not deeper, which suffices because the bursts under
    // test are put straight on the stage. A count of 0 after a wait therefore means that the burst
    // has left the stage, not just that it has stopped emitting.
    static int particleSystems(engine::Node& stage) {
        int count = 0;
        for (engine::Node* n : stage.children())
            count += dynamic_cast<engine::ParticleSystem*>(n) != nullptr ? 1 : 0;
        return count;
    }
};

// ---- the character ----

TEST_F(CareShared, TheCharacterStandsInItsPartsWithTheMouthHiddenWhereTheSceneSaysIt) {
    Stage& s = stage();
    // Taken before the character exists, so the test does not depend on how many bars and buttons
    // the stage brings along.
    const std::size_t before = s.children().size();
    CareCharacter character;
    character.CharacterCreate(s, {654, 471});
    struct Part {
        const char* image;
        Vec2 at;
    };
    // The order matters as much as the places: it is the order of the children, so each shadow has
    // to come before the part it lies under. Only the fifth entry follows the point given to
    // CharacterCreate; the other five stand at fixed places.
    const Part parts[] = {
        {"food_body_shadow.png", {551, 186}}, {"food_body.png", {657, 84}},
        {"food_face_shadow.png", {654, 533}}, {"food_face_normal.png", {654, 533}},
        {"Icon-Small.png", {654, 471}},       {"food_char_eye_anim_1.png", {654, 533}},
    };
    // The stage's bars come first and its menu button, at z-order 100, last.
    ASSERT_EQ(s.children().size(), before + 6);
    for (std::size_t i = 0; i < 6; ++i) {
        // The menu button was the last child at index before - 1, and the six parts push it back.
        // With 5 children before, the parts take indices 4 to 9 and the button moves to 10.
        auto* sprite = dynamic_cast<engine::Sprite*>(s.children()[before - 1 + i]);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->imageName(), parts[i].image);
        EXPECT_EQ(sprite->position(), parts[i].at);
        EXPECT_EQ(sprite->zOrder(), 0);
    }
    // The mouth exists from the start at half size but is not drawn, so a scene can ask for it
    // without checking for null.
    EXPECT_FALSE(character.mouth().isVisible());
    EXPECT_FLOAT_EQ(character.mouth().scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(character.mouth().scaleY(), 0.5f);
}

TEST_F(CareShared, TheCharacterBreathesInForOneSecondAndOutForTwo) {
    Stage& s = stage();
    CareCharacter character;
    character.CharacterCreate(s, {654, 480});
    // One second is the top of the breath. The full cycle is 3 s: up to 1.01 at 1 s, back to 1.0
    // at 3 s, up again at 4 s, which are the three moments checked below.
    t.sim.wait(1.0);
    // The face comes from the character itself and the other three parts are found by their
    // picture names, so renaming a picture breaks the lookup here.
    for (engine::Sprite* part : {&character.face(), sprite("food_body.png"),
                                 sprite("food_body_shadow.png"), sprite("food_face_shadow.png")}) {
        // The tolerance is a fiftieth of the 0.01 rise, so a part that stays at 1.0 fails.
        EXPECT_NEAR(part->scaleY(), 1.01f, 2e-4f) << part->imageName();
        EXPECT_FLOAT_EQ(part->scaleX(), 1.0f);
    }
    EXPECT_FLOAT_EQ(character.eyes().scaleY(), 1.0f);  // the eyes do not breathe
    t.sim.wait(2.0);
    EXPECT_NEAR(character.face().scaleY(), 1.0f, 2e-4f);
    t.sim.wait(1.0);
    EXPECT_NEAR(character.face().scaleY(), 1.01f, 2e-4f);  // and again
}

TEST_F(CareShared, TheEyesBlinkEveryTwoAndAHalfSeconds) {
    Stage& s = stage();
    CareCharacter character;
    character.CharacterCreate(s, {654, 480});
    const double t0 = now();
    std::vector<std::string> shown{character.eyes().imageName()};
    std::vector<double> changes;
    // Looks once a frame for 6 s and records a picture only when it differs from the last one.
    // That is long enough for two blinks, as the second ends near 5.7 s.
    for (int i = 0; i < 60 * 6; ++i) {
        t.sim.frames(1);
        if (character.eyes().imageName() != shown.back()) {
            shown.push_back(character.eyes().imageName());
            changes.push_back(now() - t0);
        }
    }
    const std::vector<std::string> blink = {
        "food_char_eye_anim_1.png", "food_char_eye_anim_2.png", "food_char_eye_anim_3.png",
        "food_char_eye_anim_4.png", "food_char_eye_anim_5.png", "food_char_eye_anim_4.png",
        "food_char_eye_anim_3.png", "food_char_eye_anim_2.png", "food_char_eye_anim_1.png"};
    // Two blinks of nine pictures give 17 entries, not 18: the open eye that ends the first blink
    // is also the one that starts the second, and an unchanged picture is recorded once.
    ASSERT_GE(shown.size(), 2 * blink.size() - 1);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 9), blink);
    // After 2.5 s the first frame shows for 0.04 s; the blink's nine frames take 0.36 s, and
    // then the eyes stay open 2.5 s again.
    EXPECT_NEAR(changes.front(), 2.54, 0.02);
    // A blink makes eight changes, indices 0 to 7, so index 8 is the first change of the second
    // blink: 2.5 + 0.36 + 2.54 = 5.40 s. The tolerance of 0.02 is just over one frame.
    EXPECT_NEAR(changes[8], 2.5 + 0.36 + 2.54, 0.02);
}

TEST_F(CareShared, TheExpressionsOnlySwapTheFacesPicture) {
    Stage& s = stage();
    CareCharacter character;
    character.CharacterCreate(s, {654, 480});
    t.sim.wait(0.5);
    // Half a second in, the face is still growing. Swapping the picture must neither reset the
    // scale nor stop the breath, so one frame after four swaps the scale has to be larger than
    // this value.
    const float breathing = character.face().scaleY();
    character.faceWoriedExpression();
    EXPECT_EQ(character.face().imageName(), "food_face_woried.png");
    character.faceSadExpression();
    EXPECT_EQ(character.face().imageName(), "food_face_sad.png");
    character.faceHappyExpression();
    EXPECT_EQ(character.face().imageName(), "food_face_happy.png");
    character.faceNormalExpression();
    EXPECT_EQ(character.face().imageName(), "food_face_normal.png");
    t.sim.frames(1);
    EXPECT_GT(character.face().scaleY(), breathing);  // still breathing in
}

// ---- the hint arrow ----

struct ArrowSample {
    // Seconds since the hint was started, so the times in the tests read directly as points on the
    // hint's own timeline.
    double t;
    Vec2 at;
    float rotation;
    bool visible;
};

class CareArrow : public CareShared {
  protected:
    // Creates the arrow, lets the caller start a hint on it and then samples the sprite after each
    // frame. The callback runs once the sprite exists and before the clock is read, so it may also
    // prepare the sprite, for instance hide it. The first sample is one frame into the hint, not
    // at time 0.
    std::vector<ArrowSample> trace(const std::function<void(HintArrow&)>& start, double seconds) {
        Stage& s = stage();
        arrow.create(s, {579, 390}, 500);
        start(arrow);
        const double t0 = now();
        std::vector<ArrowSample> out;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            t.sim.frames(1);
            const engine::Sprite& a = arrow.sprite();
            out.push_back({now() - t0, a.position(), a.rotation(), a.isVisible()});
        }
        return out;
    }
    // Gives the first sample at or after the time, so the answer can be up to a frame late; the
    // tolerances in the tests allow for that. The small margin absorbs rounding in the summed
    // frame times. A time past the end yields the last sample, so the trace must not be empty and
    // must outlive the returned reference.
    static const ArrowSample& at(const std::vector<ArrowSample>& trace, double time) {
        for (const ArrowSample& s : trace) {
            if (s.t >= time - 1e-6)
                return s;
        }
        return trace.back();
    }
    // Set up by trace() or, in the parking test, by the test itself; it has no sprite to ask for
    // until create has run.
    HintArrow arrow;
};

TEST_F(CareArrow, ASwingWaitsHopsAlongTheDragTurnsHidesAndComesBackEveryThreePointOneSeconds) {
    const ArrowSwing swing{.from = {360, 292},
                           .to = {686, 260},
                           .startRotation = -100,
                           .turns = true,
                           .height = 200,
                           .endRotation = -100};
    // Covers two rounds of 3.1 s, so that the second swing can be compared with the first.
    auto samples = trace([&](HintArrow& a) { a.swing(swing); }, 6.3);
    EXPECT_EQ(at(samples, 0.85).at, swing.from);
    EXPECT_FLOAT_EQ(at(samples, 0.85).rotation, -100);
    // Half way: half the way across, at the top of its hop, half turned.
    const ArrowSample& mid = at(samples, 1.4);
    // Half way between 360 and 686 is 523. In height the middle of 292 and 260 is 276, and the hop
    // adds its full 200 there.
    EXPECT_NEAR(mid.at.x, 523, 4);
    EXPECT_NEAR(mid.at.y, 276 + 200, 4);
    EXPECT_NEAR(mid.rotation, -75, 2);
    const ArrowSample& arrived = at(samples, 2.0);
    EXPECT_NEAR(arrived.at.x, 686, 0.01);
    EXPECT_NEAR(arrived.at.y, 260, 0.01);
    // A turning swing adds 50 degrees on the way, from -100 to -50, which is why the middle is at
    // -75.
    EXPECT_FLOAT_EQ(arrived.rotation, -50);
    EXPECT_TRUE(arrived.visible);
    EXPECT_FALSE(at(samples, 2.45).visible);
    EXPECT_FALSE(at(samples, 2.55).visible);
    // The arrow is put back at its start with its first rotation before it is seen again, so the
    // return trip is never visible.
    const ArrowSample& back = at(samples, 2.65);
    EXPECT_TRUE(back.visible);
    EXPECT_EQ(back.at, swing.from);
    EXPECT_FLOAT_EQ(back.rotation, -100);
    // The next swing starts 3.1 s after the first.
    EXPECT_EQ(at(samples, 3.95).at, swing.from);
    // 4.5 is 1.4 + 3.1: the same half-way point, one round later.
    EXPECT_NEAR(at(samples, 4.5).at.x, 523, 4);
}

TEST_F(CareArrow, ASwingWithoutTurningKeepsItsRotationAndCanStartWithoutShowing) {
    const ArrowSwing swing{.from = {930, 345},
                           .to = {510, 400},
                           .startRotation = 0,
                           .turns = false,
                           .height = 100,
                           .endRotation = 0,
                           .leadingShow = false};
    auto samples = trace(
        [&](HintArrow& a) {
            // Hidden before the swing starts, because a visible arrow could not reveal whether the
            // leading show was left out.
            a.sprite().setVisible(false);
            a.swing(swing);
        },
        3.0);
    EXPECT_FALSE(at(samples, 0.5).visible);  // no show before the first wait
    EXPECT_FLOAT_EQ(at(samples, 1.4).rotation, 0);
    // The middle of 345 and 400 is 372.5, plus the hop of 100.
    EXPECT_NEAR(at(samples, 1.4).at.y, 372.5f + 100, 4);
    EXPECT_TRUE(at(samples, 2.7).visible);  // the show at the end of each swing
}

TEST_F(CareArrow, ABobRisesTenPointsUpAndRightAndBackEverySixTenthsOfASecond) {
    // A bob takes 0.3 s up and 0.3 s down, so 1.3 s holds two of them, with tops at 0.3 and 0.9 s.
    auto samples = trace([](HintArrow& a) { a.bob({.at = {545, 142}}); }, 1.3);
    EXPECT_EQ(samples.front().at.x >= 545, true);
    // A rise of 10 points over 18 frames is about 0.56 points a frame, so 0.6 allows for a sample
    // that is one frame off.
    EXPECT_NEAR(at(samples, 0.3).at.x, 555, 0.6);
    EXPECT_NEAR(at(samples, 0.3).at.y, 152, 0.6);
    EXPECT_NEAR(at(samples, 0.6).at.x, 545, 0.6);
    EXPECT_NEAR(at(samples, 0.9).at.y, 152, 0.6);
    for (const ArrowSample& s : samples)
        EXPECT_GE(s.at.y, 142 - 1e-3);  // plain moves never dip below the spot
}

TEST_F(CareArrow, AnEasedBobBacksOffBeforeRisingAndShowsAHiddenArrow) {
    auto samples = trace(
        [](HintArrow& a) {
            // The bob has to undo this by itself, and before the first sample is taken.
            a.sprite().setVisible(false);
            a.bob({.at = {579, 390}, .showsEachTime = true, .eased = true});
        },
        0.7);
    EXPECT_TRUE(samples.front().visible);
    bool dipped = false;
    // The easing pulls the arrow below its starting height before it climbs. The margin of 0.1
    // keeps rounding from passing as a dip, and the plain bob above must show none.
    for (const ArrowSample& s : samples)
        dipped = dipped || s.at.y < 390 - 0.1f;
    EXPECT_TRUE(dipped);
    EXPECT_NEAR(at(samples, 0.3).at.y, 400, 0.6);
}

TEST_F(CareArrow, ParkingAndHidingStopTheHint) {
    stage();
    arrow.create(layer(), {235, 650});
    arrow.bob({.at = {235, 650}});
    t.sim.wait(0.2);
    arrow.park({10000, 10000});
    t.sim.wait(0.5);
    // An exact match, since a bob still running would have moved the arrow away from the parking
    // spot during the wait.
    EXPECT_EQ(arrow.sprite().position(), (Vec2{10000, 10000}));
    arrow.bob({.at = {235, 650}});
    t.sim.wait(0.2);
    // Two thirds of the way up, about 6.7 points. A bob left running would be at about 3.3 points
    // half a second later, so the comparison can tell the two apart.
    const Vec2 stopped = arrow.sprite().position();
    arrow.stopAndHide();
    t.sim.wait(0.5);
    EXPECT_EQ(arrow.sprite().position(), stopped);
    EXPECT_FALSE(arrow.sprite().isVisible());
}

// ---- the reward ----

struct RewardCase {
    float before, after;
    // What giveHealth is expected to return, which is not the same as having reached 100: 71
    // becomes 91 and already counts as full.
    bool full;
};

class CareReward : public CareShared, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(CareReward, TwentyHealthNeverPastAHundredAndTheBarClimbsToItInAThirdOfASecond) {
    const RewardCase c = GetParam();
    Stage& s = stage(c.before);
    // The game value changes at once, while the bar needs time to catch up. That is why
    // health_value is checked before any wait and the percentage after one.
    EXPECT_EQ(giveHealth(s.chrome.bars()), c.full);
    EXPECT_FLOAT_EQ(health_value, c.after);
    t.sim.wait(0.15);
    const float halfway = s.chrome.bars().health->percentage();
    // The climb is even and covers the capped distance: from 85 it heads for 100, not 105, and so
    // passes 92.5 half way.
    EXPECT_NEAR(halfway, (c.before + c.after) / 2, 1.0f);
    t.sim.wait(0.2);
    EXPECT_FLOAT_EQ(s.chrome.bars().health->percentage(), c.after);
}

// 70 and 71 sit on both sides of the full mark, as 90 afterwards is not full and 91 is. 85, 90 and
// 95 would end at 105, 110 and 115 without the cap.
INSTANTIATE_TEST_SUITE_P(Gauge, CareReward,
                         ::testing::Values(RewardCase{0, 20, false}, RewardCase{70, 90, false},
                                           RewardCase{71, 91, true}, RewardCase{85, 100, true},
                                           RewardCase{90, 100, true}, RewardCase{95, 100, true}));

TEST_F(CareShared, TheHeartBurstChimesAndBurstsAtTheCentreOverEverything) {
    Stage& s = stage();
    engine::ParticleSystem* hearts = HeartBurstCreate(s);
    // Compares the whole list, so a second sound would fail the test as well as a missing one.
    EXPECT_EQ(sounds(), Lines{"Level Complete_Heart_partical.m4a"});
    EXPECT_EQ(hearts->fileName(), "Heart_Partical.plist");
    EXPECT_EQ(hearts->position(), (Vec2{512, 384}));
    EXPECT_EQ(hearts->zOrder(), 500);
    EXPECT_FLOAT_EQ(hearts->scaleX(), 1);
    t.sim.wait(3);
    EXPECT_EQ(particleSystems(s), 0) << "the hearts go once they have all faded";
}

// ---- the bursts ----

// Every one-shot burst of the care scenes: crumbs, hearts, fruit rain and the three sparkles.
class CareBurst : public CareShared, public ::testing::WithParamInterface<const char*> {};

TEST_P(CareBurst, StandsWhereItIsPutAndTakesItselfAwayOnceItsLastParticleHasDied) {
    Stage& s = stage();
    engine::ParticleSystem* burst = addBurst(s, GetParam(), {300, 200}, 500);
    EXPECT_EQ(burst->fileName(), GetParam());
    EXPECT_EQ(burst->position(), (Vec2{300, 200}));
    EXPECT_EQ(burst->zOrder(), 500);
    EXPECT_FLOAT_EQ(burst->scaleY(), 1);
    t.sim.wait(0.2);
    // Checked early as well, so that a burst that never started cannot pass the check for its
    // removal.
    EXPECT_EQ(particleSystems(s), 1);
    t.sim.wait(10);
    // Counts on the stage instead of asking the burst, whose pointer must not be used once it has
    // taken itself away.
    EXPECT_EQ(particleSystems(s), 0);
}

INSTANTIATE_TEST_SUITE_P(Care, CareBurst,
                         ::testing::Values("EatingView_OrangeFruit.plist", "Heart_Partical.plist",
                                           "fruit_partical.plist", "DressUp_Shoes_Change.plist",
                                           "DressUp_Cap_Change.plist",
                                           "DressUp_Shirts_Change.plist"));

TEST_F(CareShared, AFullCharacterPulsesTheHealthBarAndDimsTheButtonsThatWouldGiveMore) {
    Stage& s = stage(95);
    std::vector<ImageButton> buttons;
    for (float y : {600.0f, 400.0f})
        buttons.push_back(addMenuButton(s, {"foodview_food_thumb_1.png", {100, y}}, {}));
    showFullHealth(s.chrome.bars(), buttons, 1.1f);
    for (const ImageButton& b : buttons) {
        EXPECT_FALSE(b.menu->isEnabled());
        // The dimming lies on the picture and the disabling on the menu around it. The menu keeps
        // its full opacity, so the two do not multiply into a darker button.
        EXPECT_EQ(b.item->opacity(), 150);
        EXPECT_EQ(b.menu->opacity(), 255);
    }
    // The pulse rises and falls, so a single look could miss its top; the largest scale over 40
    // frames is kept instead.
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        t.sim.frames(1);
        largest = std::max(largest, s.chrome.bars().healthBackground->scaleX());
    }
    EXPECT_NEAR(largest, 1.1f, 0.012f);  // back-out easing may overshoot a little
    // Still exactly one action after those frames: the pulse goes on, and it runs as a single
    // action.
    EXPECT_EQ(s.chrome.bars().healthBackground->numberOfRunningActions(), 1u);
}

// ---- the sip ----

TEST_F(CareShared, TheSipLoopsOnceAnArmedStrawMeetsTheMouthAndStopsWhenTheSceneIsLeft) {
    stage();
    SipLoop sip;
    sip.start();
    EXPECT_TRUE(sounds().empty());  // not armed: the glass was not picked up
    sip.arm();
    sip.start();
    // Starting again while the loop plays must not start a second one, which the single entry in
    // loops confirms.
    sip.start();
    const auto loops = loopsStarted("SIP.m4a");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(sip.isPlaying());
    sip.stopIfPlaying();
    // The first call ends the loop and the second finds nothing to stop, so the list of stopped
    // sounds holds the one loop and no repeat.
    sip.stopIfPlaying();
    EXPECT_EQ(stopped(), loops);
}

TEST_F(CareShared, ASipEndedWithTheDrinkIsNotStoppedAgain) {
    stage();
    SipLoop sip;
    sip.arm();
    sip.start();
    // Tells the loop that its sound is already over. It clears the playing state without sending a
    // stop, so the call that follows has nothing left to do.
    sip.ended();
    sip.stopIfPlaying();
    EXPECT_TRUE(stopped().empty());
    EXPECT_FALSE(sip.isPlaying());
}

}  // namespace
}  // namespace tumblekin
