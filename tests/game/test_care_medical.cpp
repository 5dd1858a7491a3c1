// The medicine scene: the capsule with its glass of water, the protein shake in its strict
// order, the injection given once, the reward each of them earns, and the full character that
// can be given nothing more.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Classes/care/medical_view.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/start_entry.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_timer.h"
#include "tests/game/care_fixture.h"
#include "tests/game/scene_fixture.h"

namespace tumblekin {
namespace {

using engine::Vec2;
using scene_test::kFrame;
using scene_test::Lines;
using B = MedicalView::MainButton;

// Most things put away are compared with exactly this point. The chosen thumbnail and the arrow
// during the pour are parked at (10000, 10000) instead, so the two values can't be swapped in an
// expectation.
constexpr Vec2 kFar{100000, 100000};
// Indexed by the MainButton value itself, so the entries have to stay in the enum's order. These
// are positions of the menus that hold the buttons, which is what the tests compare.
constexpr Vec2 kMainButtonAt[] = {{103, 645}, {100, 545}, {110, 436}};
// Capsules are numbered from 1 and this array from 0: capsule 3 lies at entry 2, (105, 437).
constexpr Vec2 kCapsuleSlots[] = {{106, 638}, {104, 541}, {105, 437},
                                  {111, 303}, {109, 203}, {107, 91}};
constexpr Vec2 kCapsuleWaits{667, 150};
constexpr Vec2 kWaterGlass{819, 184};
constexpr Vec2 kShakeGlass{675, 191};
constexpr Vec2 kSpoonHome{754, 116};
constexpr Vec2 kBottleHome{858, 178};
// Finger points that bring each thing to its target (the hit boxes follow the pictures).
constexpr Vec2 kCapsuleAtMouth{654, 474};
constexpr Vec2 kWaterAtMouth{655, 420};
// With the offset taken off, (624 - 110, 314 - 71) = (514, 243), which is exactly where the powder
// sprite stands. If the powder moves, this point has to move with it.
constexpr Vec2 kSpoonTipInPowder{624, 314};  // the empty spoon's tip is the finger less (110, 71)
// The tip lands at (821 - 80, 341 - 71) = (741, 270). The offset differs from the empty spoon's,
// so the two finger points can't be derived from each other by the distance between powder and
// glass.
constexpr Vec2 kSpoonTipInGlass{821, 341};   // the loaded spoon's, less (80, 71)
constexpr Vec2 kBottleOverGlass{741, 270};
constexpr Vec2 kStrawAtMouth{655, 400};
// (506 + 40, 420 - 70) = (546, 350), the position of the site marker on the arm.
constexpr Vec2 kSyringeTipOnSite{506, 420};  // the tip is the syringe plus (40, -70)
constexpr Vec2 kPressZone{470, 484};
constexpr const char* kChime = "Level Complete_Heart_partical.m4a";

// Adds to the shared care fixture the lookups and gestures of this scene. The step helpers only
// play input and let time pass; the checking is left to the tests. Many of them end in a state the
// next one needs, such as openBox before scoopAndTip before pourMilk.
class Medicine : public ::testing::Test, public care_test::CareFixture {
  public:
    Medicine() : CareFixture(&MedicalView::scene, 1.1) {}
    // The cast result is used without a null check, so the layer has to be a MedicalView when this
    // is called. Once a test has left for another scene it must not use view(), main() or the
    // chrome lookups built on it.
    MedicalView& view() { return *dynamic_cast<MedicalView*>(&layer()); }
    const ImageButton& main(B b) { return view().mainButton(b); }
    // Taps the place where the button belongs and not the button itself. That lets a test press a
    // button that is disabled or moved away and check that nothing answers.
    void press(B b) { t.sim.tap(kMainButtonAt[b]); }

    // Returns the first match, for pictures the scene shows once. It hands back a reference, so it
    // can't use a fatal assertion: a missing picture is recorded as a failure and the layer's
    // first child, which must be a sprite, stands in so that the test can run on. Use pieceAt when
    // a miss should be tested for.
    engine::Sprite& piece(const std::string& image) {
        std::vector<engine::Sprite*> found = layerSprites(image);
        if (found.empty()) {
            ADD_FAILURE() << "nothing shows " << image;
            return *dynamic_cast<engine::Sprite*>(layer().children().front());
        }
        return *found.front();
    }
    // Picks a sprite by image and exact position, for a picture that may be on the layer more than
    // once. Returns null when none stands there, so a thing still sliding towards the point isn't
    // found.
    engine::Sprite* pieceAt(const std::string& image, Vec2 at) {
        for (engine::Sprite* s : layerSprites(image)) {
            if (s->position() == at)
                return s;
        }
        return nullptr;
    }
    // The bars that fill the glass (water or milk), newest last.
    std::vector<engine::ProgressTimer*> fills(const std::string& image) {
        std::vector<engine::ProgressTimer*> out;
        // Looks through the layer's direct children only, and compares the picture inside each
        // progress timer, since the timer itself is what the layer holds.
        for (engine::Node* n : layer().children()) {
            auto* p = dynamic_cast<engine::ProgressTimer*>(n);
            if (p && p->sprite()->imageName() == image)
                out.push_back(p);
        }
        return out;
    }
    // The newest fill is the one of the current treatment if an earlier one is still on the layer.
    // Null before a glass has been laid out.
    engine::ProgressTimer* water() {
        auto all = fills("juiceview_glass_water.png");
        return all.empty() ? nullptr : all.back();
    }
    engine::ProgressTimer* milk() {
        auto all = fills("juiceview_glass_juice_greyscale.png");
        return all.empty() ? nullptr : all.back();
    }
    // The picture sits inside a menu item, which sits inside a menu: this returns the item, and
    // its parent() is what carries the slot position. Null if the picture isn't there or its
    // parent is no menu item. k runs from 1 to 6.
    engine::MenuItem* capsuleThumb(int k) {
        const std::string image = "medical_capsule_" + std::to_string(k) + "_thumb.png";
        engine::Sprite* picture =
            care_test::findSprite(layer(), [&](const std::string& i) { return i == image; });
        return picture ? dynamic_cast<engine::MenuItem*>(picture->parent()) : nullptr;
    }
    engine::ParticleSystem* hearts() {
        engine::ParticleSystem* found = nullptr;
        // The loop doesn't stop at the first hit, so of several bursts the last child wins. The
        // result is null before any reward.
        for (engine::Node* n : layer().children()) {
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(n))
                found = p;
        }
        return found;
    }
    bool menuButtonShown() { return view().chrome().menuButton().item->isVisible(); }
    float healthBar() { return view().chrome().bars().health->percentage(); }

    // The sounds and stops in order, as "name", "stop" and "stop-all".
    Lines soundTrack() {
        // Keeps sounds and stops in one list so that a test can check their order, for instance
        // that the sip is cut before the chime starts. It covers the whole event log, so tests
        // clear the log first. Other kinds of event are skipped.
        Lines out;
        for (const engine::Event& e : t->events().all()) {
            if (e.kind == "sound")
                out.push_back(e.text("name"));
            else if (e.kind == "sound-stop")
                out.push_back("stop");
            else if (e.kind == "sound-stop-all")
                out.push_back("stop-all");
        }
        return out;
    }

    // ---- the treatments, step by step ----
    void chooseCapsule(int k) {
        press(B::Capsule);
        t.sim.wait(0.2);
        t.sim.tap(kCapsuleSlots[k - 1]);
        t.sim.wait(0.6);
    }
    // A drag ends with the finger lifted, unlike the hold in raiseWater and raiseShake, after
    // which the caller has to lift it.
    void swallowCapsule() { drag(kCapsuleWaits, {{660, 300}, kCapsuleAtMouth}); }
    // The glass of water to the mouth; the finger stays down.
    void raiseWater() { hold(kWaterGlass, {{740, 300}, kWaterAtMouth}); }
    // The tap goes to the lid's position, the one thing that answers in the first step of the
    // shake. It presses the Protein button first, so don't call it when that button has already
    // been pressed.
    void openBox() {
        press(B::Protein);
        t.sim.tap({514, 239});
    }
    // Needs the lid off. The first drag must start on the spoon, but the second may start
    // anywhere: a loaded spoon stays where it was let go of, and the next drag carries it from
    // there.
    void scoopAndTip() {
        drag(kSpoonHome, {{700, 250}, kSpoonTipInPowder});
        drag({300, 300}, {{700, 330}, kSpoonTipInGlass});
    }
    // This only starts the pour, which runs on for 14 frames of 0.2 s, 2.8 s in all. The shake
    // can't be lifted until that is over.
    void pourMilk() { drag(kBottleHome, {{800, 250}, kBottleOverGlass}); }
    void raiseShake() { hold(kShakeGlass, {{660, 300}, kStrawAtMouth}); }
    // Ends with the glass full and waiting to be drunk. The last wait has to outlast the 2.8 s
    // pour; a shorter one would leave the glass stuck to the table and raiseShake without effect.
    void shakeUntilTheDrink() {
        openBox();
        scoopAndTip();
        pourMilk();
        t.sim.wait(3.0);
    }
    // The syringe needs half a second to slide from the button to (665, 174), hence the 0.6 s
    // wait. At the end the loose syringe has been replaced by the parts on the arm and the finger
    // is up, so pressPlunger can follow.
    void carrySyringeToTheArm() {
        press(B::Injection);
        t.sim.wait(0.6);
        drag({665, 174}, {{600, 300}, kSyringeTipOnSite});
    }
    // Moves right and down over the plunger, each one a push.
    void push(int times, Vec2 from = {471, 474}) {
        for (int i = 0; i < times; ++i) {
            t.sim.move({from.x + static_cast<float>(i), from.y - static_cast<float>(i)});
            t.sim.frames(1);
        }
    }
    // The touch has to come down in the press zone before the moves, because the moves are
    // measured from there. With 8 pushes from a full syringe the injection is given.
    void pressPlunger(int pushes) {
        t.sim.down(kPressZone);
        t.sim.frames(1);
        push(pushes);
        t.sim.up({480, 460});
        t.sim.frames(1);
    }
};

// ---- the scene ----

TEST_F(Medicine, BuildsTheTableThePanelAndTheBarsSilently) {
    enter(30);
    EXPECT_EQ(sceneName(), "MedicalView");
    EXPECT_TRUE(sounds().empty());
    // The events of the entry are kept apart from the later ones, so silence has to be checked in
    // both places.
    for (const engine::Event& e : entryEvents)
        EXPECT_NE(e.kind, "sound") << e.text("name");
    for (B b : {B::Injection, B::Protein, B::Capsule}) {
        EXPECT_EQ(main(b).menu->position(), kMainButtonAt[b]);
        EXPECT_EQ(main(b).menu->zOrder(), 300);
        EXPECT_TRUE(main(b).menu->isEnabled());
    }
    EXPECT_EQ(main(B::Injection).item->normalImage()->imageName(), "medical_injection_btn.png");
    EXPECT_EQ(main(B::Protein).item->normalImage()->imageName(), "medical_protinebox_btn.png");
    EXPECT_EQ(main(B::Capsule).item->normalImage()->imageName(), "medical_capsule_btn.png");
    EXPECT_EQ(piece("foodview_table.png").position(), (Vec2{632, 237}));
    EXPECT_EQ(piece("foodview_table.png").anchorPoint(), (Vec2{0.5f, 1}));
    EXPECT_EQ(arrow().zOrder(), 100);
    EXPECT_FLOAT_EQ(healthBar(), 30);
    // The arrow bobs by the panel: up (10, 10) in 0.3 s and back.
    const Vec2 at = arrow().position();
    // The arrow may be caught at any point of its bob, so only a range can be checked: 10 to
    // either side of 235, with 0.01 for float rounding. A full bob takes 0.6 s, which is why the
    // second look comes that much later.
    EXPECT_LE(std::fabs(at.x - 235), 10.01f);
    t.sim.wait(0.6);
    EXPECT_LE(std::fabs(arrow().position().x - 235), 10.01f);
    EXPECT_TRUE(arrow().isVisible());
}

// ---- capsules ----

TEST_F(Medicine, TheCapsuleButtonLaysOutSixCapsulesAndAFullGlassOfWater) {
    enter();
    press(B::Capsule);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("choose a pill carefully.m4a"));
    // The capsule treatment moves the three menus away to make room for the capsules on the same
    // panel. The shake and the injection leave them in place and disable them instead.
    for (B b : {B::Injection, B::Protein, B::Capsule})
        EXPECT_EQ(main(b).menu->position(), kFar);
    for (int k = 1; k <= 6; ++k) {
        engine::MenuItem* thumb = capsuleThumb(k);
        ASSERT_NE(thumb, nullptr);
        // The tag carries the capsule's number: capsule 3 has tag 103.
        EXPECT_EQ(thumb->tag(), 100 + k);
        EXPECT_EQ(thumb->parent()->position(), kCapsuleSlots[k - 1]);
        EXPECT_EQ(thumb->parent()->zOrder(), 300);
    }
    EXPECT_EQ(piece("juiceview_glass_up.png").position(), kWaterGlass);
    EXPECT_EQ(piece("juiceview_glass_down.png").position(), kWaterGlass);
    ASSERT_NE(water(), nullptr);
    EXPECT_EQ(water()->position(), kWaterGlass);
    t.sim.wait(0.1);
    EXPECT_FLOAT_EQ(water()->percentage(), 100);
    // The change rate (0, 1) alters the height only and the midpoint (0, 0) fixes the lower edge,
    // so the water sinks as it is drunk and doesn't shrink from the sides.
    EXPECT_EQ(water()->midpoint(), (Vec2{0, 0}));
    EXPECT_EQ(water()->barChangeRate(), (Vec2{0, 1}));
}

TEST_F(Medicine, AChosenCapsuleFliesToTheTableAndTheOthersAreSwitchedOff) {
    enter();
    press(B::Capsule);
    t.sim.wait(0.2);
    t->events().clear();
    t.sim.tap(kCapsuleSlots[2]);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Play area Button.m4a"));
    engine::Sprite& capsule = piece("medical_capsule_3.png");
    // The flight has already begun by the time the sprite is read, so its start can be checked
    // only loosely.
    EXPECT_NEAR(capsule.position().x, kCapsuleSlots[2].x, 30);  // on its way from the slot
    t.sim.wait(0.5);
    EXPECT_EQ(capsule.position(), kCapsuleWaits);
    // Its thumbnail is gone from the panel and the others no longer answer.
    EXPECT_EQ(layerSprites("medical_capsule_3.png").size(), 1u);
    // The thumbnail is moved away but stays on the layer, which is why capsuleThumb still finds
    // it. Its picture has a name of its own, so it isn't counted among the sprites above.
    EXPECT_EQ(capsuleThumb(3)->parent()->position(), (Vec2{10000, 10000}));
    t->events().clear();
    t.sim.tap(kCapsuleSlots[0]);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(layerSprites("medical_capsule_1.png").size(), 0u);
    // The arrow now swings from the capsule to the mouth.
    EXPECT_TRUE(arrow().position() == (Vec2{712, 200}) || arrow().numberOfRunningActions() > 0);
}

// Follows one capsule treatment to its end from a health of 10. The capsule leaves the health as
// it is; the 20 points are paid when the glass is empty, giving 30, and not when it reaches the
// mouth.
TEST_F(Medicine, TheSwallowedCapsuleGivesNothingTheWaterAfterItGivesTwenty) {
    enter(10);
    chooseCapsule(2);
    t->events().clear();
    hold(kCapsuleWaits, {{660, 300}});
    EXPECT_EQ(faceImage(), "food_eating_char_1.png");
    EXPECT_FALSE(menuButtonShown());
    EXPECT_EQ(arrow().position(), kFar);
    t.sim.move(kCapsuleAtMouth);
    t.sim.frames(1);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Medicine Swallow.m4a"));
    // The same three stages serve for the capsule and the glass: 0 at rest, 1 in the hand, 2 taken
    // by the mouth.
    EXPECT_EQ(shown("capsule"), 2);
    t.sim.up(kCapsuleAtMouth);
    t.sim.frames(1);
    EXPECT_TRUE(menuButtonShown());
    // Half a second lets the capsule shrink to 0.15 and hide. The sprite remains on the layer, so
    // it can still be looked up and has to be made whole before it is used again.
    t.sim.wait(0.5);
    engine::Sprite& capsule = piece("medical_capsule_2.png");
    EXPECT_FALSE(capsule.isVisible());
    EXPECT_NEAR(capsule.scaleX(), 0.15f, 1e-4f);
    EXPECT_EQ(capsule.position(), (Vec2{654, 476}));
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    EXPECT_FLOAT_EQ(health_value, 10);

    t->events().clear();
    raiseWater();
    EXPECT_EQ(shown("water_glass"), 2);
    // At the mouth the glass leaves the finger, which is at (655, 420), and snaps to its drinking
    // place. The outline and the water have to snap together.
    EXPECT_EQ(water()->position(), (Vec2{649, 428}));
    EXPECT_EQ(piece("juiceview_glass_up.png").position(), (Vec2{649, 428}));
    EXPECT_EQ(faceImage(), "food_eating_char_1.png");
    EXPECT_EQ(loopsPlaying(), 1);
    // Once begun, the drink goes on without the finger. Halfway through its 3 s the water stands
    // at about 50, with a margin of 2 for whole frames.
    t.sim.up(kWaterAtMouth);
    t.sim.frames(1);
    t.sim.wait(1.5);
    EXPECT_NEAR(water()->percentage(), 50, 2);  // it empties in 3 s
    EXPECT_FLOAT_EQ(health_value, 10);
    t.sim.wait(1.5);
    // The sip, and every other sound, stops before the chime; the hearts burst at the centre.
    EXPECT_THAT(soundTrack(), ::testing::ElementsAre("SIP.m4a", "stop-all", kChime));
    EXPECT_FLOAT_EQ(health_value, 30);
    ASSERT_NE(hearts(), nullptr);
    EXPECT_EQ(hearts()->position(), (Vec2{512, 384}));
    EXPECT_EQ(hearts()->zOrder(), 500);
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    // The stored health changes at once, but the bar needs a moment to catch up, so it is read 0.3
    // s later.
    t.sim.wait(0.3);
    EXPECT_FLOAT_EQ(healthBar(), 30);
    // 0.8 s after the drink the main buttons are back and the capsules gone.
    EXPECT_EQ(main(B::Capsule).menu->position(), kFar);
    // 0.3 s have passed since the drink, so 0.5 s more make up the 0.8 s, and one frame makes sure
    // that the step due at that moment has run.
    t.sim.wait(0.5 + kFrame);
    EXPECT_EQ(main(B::Capsule).menu->position(), kMainButtonAt[B::Capsule]);
    EXPECT_EQ(piece("juiceview_glass_up.png").position(), kFar);
}

// The first round skips the capsule, so the reward can come only from the water: 10 to 30. The
// wait of 1 s outlasts the 0.8 s until the main buttons return, without which chooseCapsule would
// press in vain. The second round takes 30 to 50.
TEST_F(Medicine, TheWaterAloneEarnsTheRewardAndCapsulesCanBeGivenAgain) {
    enter(10);
    press(B::Capsule);
    t.sim.wait(0.2);
    raiseWater();
    t.sim.up(kWaterAtMouth);
    t.sim.wait(3.1);
    EXPECT_FLOAT_EQ(health_value, 30);
    t.sim.wait(1);
    chooseCapsule(6);
    swallowCapsule();
    raiseWater();
    t.sim.up(kWaterAtMouth);
    t.sim.wait(3.1);
    EXPECT_FLOAT_EQ(health_value, 50);
    EXPECT_EQ(played(kChime), 2);
}

TEST_F(Medicine, ACapsuleOrAGlassLetGoOfGoesBack) {
    enter();
    chooseCapsule(1);
    drag(kCapsuleWaits, {{600, 300}});
    // The mouth closes as soon as the capsule is let go of, while the way home takes another half
    // second.
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    t.sim.wait(0.5);
    EXPECT_EQ(piece("medical_capsule_1.png").position(), kCapsuleWaits);
    EXPECT_EQ(shown("capsule"), 0);
    drag(kWaterGlass, {{700, 300}});
    t.sim.wait(0.5);
    // The glass is made of an upper and a lower picture and the water between them. They are
    // separate children of the layer, so each has to come home by itself.
    EXPECT_EQ(piece("juiceview_glass_up.png").position(), kWaterGlass);
    EXPECT_EQ(piece("juiceview_glass_down.png").position(), kWaterGlass);
    EXPECT_EQ(water()->position(), kWaterGlass);
    EXPECT_EQ(shown("water_glass"), 0);
    EXPECT_EQ(loopsPlaying(), 0);
}

// ---- what a finger drags: the capsule and the glass of water ----

TEST_F(Medicine, ACapsuleRestsUntilAFingerTakesItWhereItLies) {
    enter();
    chooseCapsule(3);
    engine::Sprite& capsule = piece("medical_capsule_3.png");
    // Starts level with the capsule but 167 to its left, then goes all the way to the mouth. Only
    // a touch that comes down on the capsule takes it, and with nothing in hand the menu button
    // stays.
    hold({500, 150}, {{600, 300}, kCapsuleAtMouth});  // beside it
    EXPECT_EQ(capsule.position(), kCapsuleWaits);
    EXPECT_EQ(shown("capsule"), 0);
    EXPECT_TRUE(menuButtonShown());
    t.sim.up(kCapsuleAtMouth);
    t.sim.frames(1);
    hold(kCapsuleWaits, {{600, 300}});
    EXPECT_EQ(shown("capsule"), 1);
    EXPECT_EQ(capsule.position(), (Vec2{600, 300}));
}

// A second finger neither takes what the first holds nor moves it; lifting it drops nothing.
TEST_F(Medicine, AHeldCapsuleFollowsOnlyTheFingerThatTookIt) {
    enter();
    chooseCapsule(2);
    engine::Sprite& capsule = piece("medical_capsule_2.png");
    hold(kCapsuleWaits, {{600, 300}});
    t.sim.down({600, 300}, 1);
    t.sim.frames(1);
    t.sim.move({450, 250}, 1);
    t.sim.frames(1);
    EXPECT_EQ(capsule.position(), (Vec2{600, 300}));
    t.sim.up({450, 250}, 1);
    t.sim.frames(1);
    EXPECT_EQ(shown("capsule"), 1);
    // The first finger has been down all this time. That it still moves the capsule shows that the
    // second finger's lift didn't end the hold.
    t.sim.move({620, 320});
    t.sim.frames(1);
    EXPECT_EQ(capsule.position(), (Vec2{620, 320}));
    EXPECT_FALSE(menuButtonShown());
    t.sim.move(kCapsuleAtMouth);
    t.sim.frames(1);
    EXPECT_EQ(shown("capsule"), 2);
}

// Swallowed, the capsule is done: neither the finger that brought it nor another moves it.
TEST_F(Medicine, ASwallowedCapsuleIgnoresEveryFinger) {
    enter();
    chooseCapsule(5);
    hold(kCapsuleWaits, {{660, 300}, kCapsuleAtMouth});
    ASSERT_EQ(shown("capsule"), 2);
    t.sim.move({400, 300});
    t.sim.frames(1);
    t.sim.up({400, 300});
    // The old finger is gone and a new one comes down right where the capsule is shrinking. The
    // half second afterwards would also reveal a slide back to the table.
    hold(kCapsuleAtMouth, {{400, 300}});
    t.sim.wait(0.5);
    EXPECT_EQ(piece("medical_capsule_5.png").position(), (Vec2{654, 476}));
    EXPECT_EQ(shown("capsule"), 2);
}

// Let go of, a thing slides home in half a second; a finger that takes it again on the way has
// it in hand: the slide does not carry it on under the finger.
struct MedicineRegrabCase {
    const char* name;
    const char* image;
    Vec2 home;
    const char* stage;  // what the scene shows of it
    // GoogleTest finds this function and prints the case by its name instead of by its bytes when
    // a test fails.
    friend void PrintTo(const MedicineRegrabCase& c, std::ostream* out) { *out << c.name; }
};

class MedicineRegrab : public Medicine, public ::testing::WithParamInterface<MedicineRegrabCase> {};

TEST_P(MedicineRegrab, StopsItsWayHomeInTheHand) {
    const MedicineRegrabCase& c = GetParam();
    enter();
    chooseCapsule(1);
    drag(c.home, {{500, 350}});
    // 0.2 s into a slide of 0.5 s. The assertion below makes sure the thing is still on its way;
    // had it already arrived, the rest would test an ordinary grab.
    t.sim.wait(0.2);
    const Vec2 onTheWay = piece(c.image).position();
    ASSERT_NE(onTheWay, c.home);
    hold(onTheWay, {{450, 300}});
    // Longer than the 0.3 s the slide had left. If it were still running, it would pull the thing
    // off the finger by now.
    t.sim.wait(0.5);
    EXPECT_EQ(piece(c.image).position(), (Vec2{450, 300}));
    EXPECT_EQ(shown(c.stage), 1);
    t.sim.up({450, 300});
    t.sim.wait(0.5);
    EXPECT_EQ(piece(c.image).position(), c.home);
}

INSTANTIATE_TEST_SUITE_P(Care, MedicineRegrab,
                         ::testing::Values(MedicineRegrabCase{"Capsule", "medical_capsule_1.png",
                                                              kCapsuleWaits, "capsule"},
                                           MedicineRegrabCase{"WaterGlass",
                                                              "juiceview_glass_up.png", kWaterGlass,
                                                              "water_glass"}),
                         [](const auto& info) { return std::string(info.param.name); });

// However the finger's touch ends without a touch up, what it held goes home and the next
// finger finds it there.
struct LostTouchCase {
    const char* name;
    // Plain function pointer, so the lambdas below can't capture; they work through the fixture
    // they are given.
    void (*lose)(Medicine&);  // nothing: the same finger simply comes down again
    friend void PrintTo(const LostTouchCase& c, std::ostream* out) { *out << c.name; }
};

class MedicineLostTouch : public Medicine, public ::testing::WithParamInterface<LostTouchCase> {};

TEST_P(MedicineLostTouch, SendsTheGlassHomeAndTheNextFingerDoesNotCarryIt) {
    enter();
    chooseCapsule(4);
    hold(kWaterGlass, {{740, 300}});
    ASSERT_EQ(shown("water_glass"), 1);
    GetParam().lose(*this);
    // A new touch well away from the glass. If the old hold had survived, the glass would follow
    // this finger, since the sprite would still count as held.
    hold({300, 500}, {{350, 550}});
    EXPECT_EQ(shown("water_glass"), 0);
    t.sim.wait(0.5);
    EXPECT_EQ(piece("juiceview_glass_up.png").position(), kWaterGlass);
    EXPECT_EQ(water()->position(), kWaterGlass);
    t.sim.up({350, 550});
    t.sim.frames(1);
    EXPECT_TRUE(menuButtonShown());
    EXPECT_EQ(loopsPlaying(), 0);
    // It is still there to drink.
    raiseWater();
    EXPECT_EQ(shown("water_glass"), 2);
}

INSTANTIATE_TEST_SUITE_P(Care, MedicineLostTouch,
                         ::testing::Values(LostTouchCase{"CancelledByTheHost",
                                                         [](Medicine& m) {
                                                             m.t.sim.cancel();
                                                             // A cancelled touch has to bring the menu button
                                                             // back by itself, before another finger comes down.
                                                             // The last case has no such check, because there
                                                             // nothing ends the hold until the next touch.
                                                             EXPECT_TRUE(m.menuButtonShown());
                                                         }},
                                           LostTouchCase{"AppPausedMidDrag",
                                                         [](Medicine& m) {
                                                             enterBackground();
                                                             enterForeground();
                                                             EXPECT_TRUE(m.menuButtonShown());
                                                         }},
                                           LostTouchCase{"NeverLifted", [](Medicine&) {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A capsule swallowed in the last half second of the drink is still shrinking when the drink
// ends; the next capsule treatment's capsule is whole and shows.
TEST_F(Medicine, ACapsuleSwallowedAsTheWaterEndsShowsWholeTheNextTime) {
    enter(10);
    chooseCapsule(1);
    raiseWater();
    t.sim.up(kWaterAtMouth);
    // Puts the swallow near the end of the 3 s drink: a shrink begun at about 2.7 s would run
    // until about 3.2 s, past the moment the reward is paid.
    t.sim.wait(2.7);
    swallowCapsule();
    ASSERT_EQ(shown("capsule"), 2);
    t.sim.wait(2);
    ASSERT_FLOAT_EQ(health_value, 30);
    chooseCapsule(2);
    engine::Sprite& capsule = piece("medical_capsule_2.png");
    EXPECT_TRUE(capsule.isVisible());
    EXPECT_FLOAT_EQ(capsule.scaleX(), 1);
    EXPECT_EQ(capsule.position(), kCapsuleWaits);
    // A leftover of the first capsule's shrink could still move or hide the second one after it
    // has landed, so its place is checked again half a second later.
    t.sim.wait(0.5);
    EXPECT_EQ(capsule.position(), kCapsuleWaits);
}

// ---- one treatment at a time ----

// Two fingers on two main buttons: the one lifted first starts its treatment, the other is
// ignored, and the treatment ends with the three buttons back.
struct TwoButtonsCase {
    const char* name;
    B first, second;
    // Plays the started treatment to its end. It has to wait until the main buttons are back,
    // since the test checks them straight afterwards.
    void (*finish)(Medicine&);
    friend void PrintTo(const TwoButtonsCase& c, std::ostream* out) { *out << c.name; }
};

class MedicineTwoButtons : public Medicine, public ::testing::WithParamInterface<TwoButtonsCase> {};

TEST_P(MedicineTwoButtons, TheFirstLiftedIsGivenAndTheOtherIgnored) {
    const TwoButtonsCase& c = GetParam();
    enter(10);
    t.sim.down(kMainButtonAt[c.first], 0);
    t.sim.down(kMainButtonAt[c.second], 1);
    t.sim.frames(1);
    t.sim.up(kMainButtonAt[c.first], 0);
    // The frame between the two lifts lets the first button start its treatment before the second
    // is released.
    t.sim.frames(1);
    t.sim.up(kMainButtonAt[c.second], 1);
    t.sim.frames(1);
    c.finish(*this);
    EXPECT_FLOAT_EQ(health_value, 30);
    for (B b : {B::Injection, B::Protein, B::Capsule}) {
        EXPECT_EQ(main(b).menu->position(), kMainButtonAt[b]);
        EXPECT_TRUE(main(b).menu->isEnabled());
    }
    // Each of the two treatments opens with its own sentence, so the sum shows that just one of
    // them began, whichever case is running.
    EXPECT_EQ(played("choose a pill carefully.m4a") + played("Its time to have protein shake.m4a"),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Care, MedicineTwoButtons,
    ::testing::Values(TwoButtonsCase{"ProteinThenCapsule", B::Protein, B::Capsule,
                                     [](Medicine& m) {
                                         EXPECT_EQ(m.shown("protein_step"), 1);
                                         // Taps the lid directly. openBox would press the Protein
                                         // button a second time.
                                         m.t.sim.tap({514, 239});
                                         m.scoopAndTip();
                                         m.pourMilk();
                                         m.t.sim.wait(3.0);
                                         m.raiseShake();
                                         m.t.sim.up(kStrawAtMouth);
                                         // 3 s of drinking and 1 s until the buttons are enabled
                                         // again, with 0.2 s to spare.
                                         m.t.sim.wait(4.2);
                                     }},
                      TwoButtonsCase{"CapsuleThenProtein", B::Capsule, B::Protein,
                                     [](Medicine& m) {
                                         EXPECT_EQ(m.shown("protein_step"), 0);
                                         // The steps of chooseCapsule without its button press,
                                         // which the test has already made.
                                         m.t.sim.wait(0.2);
                                         m.t.sim.tap(kCapsuleSlots[0]);
                                         m.t.sim.wait(0.6);
                                         m.swallowCapsule();
                                         m.raiseWater();
                                         m.t.sim.up(kWaterAtMouth);
                                         m.t.sim.wait(4.0);
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the protein shake ----

TEST_F(Medicine, TheProteinButtonSetsTheTableAndTheShakeGoesInItsOrder) {
    enter(10);
    press(B::Protein);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Its time to have protein shake.m4a"));
    for (B b : {B::Injection, B::Protein, B::Capsule})
        EXPECT_FALSE(main(b).menu->isEnabled());
    EXPECT_EQ(piece("medical_protin_box.png").position(), (Vec2{516, 168}));
    EXPECT_EQ(piece("medical_protin_box_cap.png").position(), (Vec2{514, 239}));
    EXPECT_EQ(piece("medical_protin_box_powder.png").position(), (Vec2{514, 243}));
    EXPECT_EQ(piece("medical_protin_box_spoon.png").position(), kSpoonHome);
    EXPECT_EQ(piece("medical_protin_box_spoon.png").anchorPoint(), (Vec2{0.8f, 0.9f}));
    EXPECT_EQ(piece("juiceview_glass_up.png").position(), kShakeGlass);
    EXPECT_EQ(piece("juiceview_glass_down.png").position(), kShakeGlass);
    EXPECT_EQ(piece("juiceview_glass_down.png").zOrder(), 10);
    EXPECT_EQ(piece("playarea_straw.png").position(), (Vec2{675, 221}));
    EXPECT_EQ(piece("juiceview_milk_bottle.png").position(), kBottleHome);
    EXPECT_EQ(piece("juiceview_milk_bottle_shadow.png").position(), (Vec2{837, 140}));
    // The steps count up with the shake: 1 with the lid on, 2 with the lid off, 3 with the powder
    // in the glass, 4 with the milk poured, and 0 when no shake is being made.
    EXPECT_EQ(shown("protein_step"), 1);

    // Nothing but the lid answers yet.
    t->events().clear();
    drag(kSpoonHome, {kSpoonTipInPowder});
    drag(kBottleHome, {kBottleOverGlass});
    drag(kShakeGlass, {kStrawAtMouth});
    EXPECT_EQ(shown("protein_step"), 1);
    EXPECT_EQ(piece("medical_protin_box_spoon.png").position(), kSpoonHome);
    EXPECT_EQ(piece("juiceview_milk_bottle.png").position(), kBottleHome);
    EXPECT_EQ(piece("juiceview_glass_down.png").position(), kShakeGlass);
    EXPECT_THAT(sounds(), ::testing::IsEmpty());

    t.sim.tap({514, 239});
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Mixer Cap.m4a"));
    EXPECT_EQ(shown("protein_step"), 2);
    t.sim.wait(0.5);
    EXPECT_EQ(piece("medical_protin_box_cap.png").position(), (Vec2{534, 51}));
    // The arrow already leans for its next hint, from the spoon to the box.
    EXPECT_EQ(arrow().rotation(), -40);

    // The bottle still waits for the powder.
    drag(kBottleHome, {kBottleOverGlass});
    EXPECT_EQ(shown("milk"), 0);
    EXPECT_EQ(piece("juiceview_milk_bottle.png").position(), kBottleHome);
}

TEST_F(Medicine, TheSpoonsTipScoopsThePowderAndTipsItIntoTheGlass) {
    enter(10);
    openBox();
    t->events().clear();
    // Let go before the powder: the spoon goes home, then clicks down.
    drag(kSpoonHome, {{700, 250}});
    EXPECT_EQ(shown("spoon"), 0);
    // Stops a frame short so that the landing and the click that follows it can be checked one
    // after the other. The two clicks are the spoon being taken and being put down.
    t.sim.wait(0.5 - kFrame);
    EXPECT_EQ(piece("medical_protin_box_spoon.png").position(), kSpoonHome);
    t.sim.frames(1);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Play area Button.m4a", "Play area Button.m4a"));

    t->events().clear();
    // The finger is 110 across and 71 up from the tip: just short of the powder, then in it.
    hold(kSpoonHome, {{kSpoonTipInPowder.x + 60, kSpoonTipInPowder.y + 40}});
    EXPECT_FALSE(menuButtonShown());
    EXPECT_EQ(piece("medical_protin_box_spoon.png").zOrder(), 10);
    EXPECT_EQ(shown("spoon"), 1);
    t.sim.move(kSpoonTipInPowder);
    t.sim.frames(1);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Play area Button.m4a", "Protein Powder.m4a"));
    EXPECT_EQ(layerSprites("medical_protin_box_spoon_with_P.png").size(), 1u);
    // The spoon has one stage more than the capsule: 1 in the hand empty, 2 loaded, 3 emptied into
    // the glass.
    EXPECT_EQ(shown("spoon"), 2);
    EXPECT_EQ(arrow().rotation(), 0);
    EXPECT_TRUE(arrow().isVisible());
    t.sim.up(kSpoonTipInPowder);
    t.sim.frames(1);
    t.sim.wait(1);
    // The loaded spoon rests where it was let go; a drag from anywhere carries it on.
    EXPECT_EQ(piece("medical_protin_box_spoon_with_P.png").position(), kSpoonTipInPowder);
    hold({300, 300}, {{700, 330}});
    EXPECT_EQ(piece("medical_protin_box_spoon_with_P.png").position(), (Vec2{700, 330}));
    t->events().clear();
    t.sim.move(kSpoonTipInGlass);
    t.sim.frames(1);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Protein Powder Drop.m4a"));
    EXPECT_EQ(shown("protein_step"), 3);
    EXPECT_EQ(shown("spoon"), 3);
    // The spoon shows its empty picture again, so it is looked up anew under that name. The
    // reference then stays good while it slides home.
    engine::Sprite& spoon = piece("medical_protin_box_spoon.png");
    EXPECT_EQ(spoon.position(), (Vec2{798, 340}));
    engine::Sprite& spoonful = piece("medical_protin_spoon_p.png");
    EXPECT_NEAR(spoonful.position().x, 682, 0.01f);
    t.sim.up(kSpoonTipInGlass);
    // The spoonful is a sprite of its own that falls for 0.3 s, while the spoon is home 0.6 s
    // after the tipping.
    t.sim.wait(0.3);
    EXPECT_EQ(spoonful.position(), (Vec2{682, 170}));
    EXPECT_FLOAT_EQ(spoonful.scaleX(), 0.8f);
    t.sim.wait(0.3);
    EXPECT_EQ(spoon.position(), kSpoonHome);
    // A done spoon is not taken again.
    drag(kSpoonHome, {{600, 400}});
    EXPECT_EQ(spoon.position(), kSpoonHome);
}

TEST_F(Medicine, TheBottlePoursFourteenFramesAndTheGlassWaitsForTheEndOfThePour) {
    enter(10);
    openBox();
    scoopAndTip();
    t->events().clear();
    // Let go short of the glass: the bottle goes home, clicks down and gets its shadow back.
    drag(kBottleHome, {{900, 400}});
    engine::Sprite& bottle = piece("juiceview_milk_bottle.png");
    engine::Sprite& shadow = piece("juiceview_milk_bottle_shadow.png");
    EXPECT_FALSE(shadow.isVisible());
    t.sim.wait(0.5);
    EXPECT_EQ(bottle.position(), kBottleHome);
    EXPECT_EQ(bottle.zOrder(), 0);
    EXPECT_TRUE(shadow.isVisible());
    // Taking the bottle sounds like the lid, putting it down like a button. The shadow belongs to
    // a bottle standing on the table and returns only with it.
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Mixer Cap.m4a", "Play area Button.m4a"));

    t->events().clear();
    pourMilk();
    EXPECT_THAT(sounds(), ::testing::ElementsAre("Mixer Cap.m4a", "Milk Pouring.m4a"));
    EXPECT_EQ(bottle.position(), (Vec2{765, 330}));
    EXPECT_EQ(bottle.rotation(), -50);
    EXPECT_FALSE(shadow.isVisible());
    EXPECT_EQ(arrow().position(), (Vec2{10000, 10000}));
    EXPECT_EQ(piece("medical_protin_spoon_p.png").position(), kFar);
    // Matched by the start of the name, because the picture changes with every frame of the pour.
    // The reference stays on the same sprite, so its last picture can be checked further down.
    engine::Sprite& stream = *care_test::findSprite(
        layer(), [](const std::string& i) { return i.starts_with("juiceview_milk_animation_"); });
    EXPECT_EQ(stream.position(), (Vec2{689, 293}));
    EXPECT_EQ(stream.zOrder(), 100);
    // One above the stream at 100, so the milk runs behind the lower part of the glass. Once the
    // pour is over the glass goes back to 10.
    EXPECT_EQ(piece("juiceview_glass_down.png").zOrder(), 101);
    ASSERT_NE(milk(), nullptr);
    EXPECT_EQ(milk()->position(), kShakeGlass);
    EXPECT_EQ(milk()->color(), (engine::Color3B{234, 209, 73}));

    // While it pours the glass stays on the table.
    drag(kShakeGlass, {kStrawAtMouth});
    EXPECT_EQ(piece("juiceview_glass_down.png").position(), kShakeGlass);
    EXPECT_EQ(shown("shake_glass"), 0);

    // Still short of 14 × 0.2 = 2.8 s, counting the frames the drag took; the 0.1 s below passes
    // it.
    t.sim.wait(2.7);
    EXPECT_EQ(shown("protein_step"), 3);
    EXPECT_LT(milk()->percentage(), 100);
    t.sim.wait(0.1);
    // The pour is over after 14 frames of 0.2 s: the glass is full at once.
    EXPECT_EQ(stream.imageName(), "juiceview_milk_animation_14.png");
    EXPECT_EQ(shown("protein_step"), 4);
    EXPECT_FLOAT_EQ(milk()->percentage(), 100);
    // The fill's own action is stopped when the pour ends. If it ran on, it could overwrite the
    // full level just set.
    EXPECT_EQ(milk()->numberOfRunningActions(), 0u);
    EXPECT_EQ(piece("juiceview_glass_down.png").zOrder(), 10);
    t.sim.wait(0.5);
    EXPECT_EQ(bottle.position(), kBottleHome);
    EXPECT_EQ(bottle.rotation(), 0);
    EXPECT_TRUE(shadow.isVisible());
}

TEST_F(Medicine, TheStrawNotTheGlassReachesTheMouthAndTheEmptyGlassGivesTwenty) {
    enter(10);
    shakeUntilTheDrink();
    t->events().clear();
    // Let go short of the mouth: the glass and straw go home.
    drag(kShakeGlass, {{660, 300}});
    t.sim.wait(0.5);
    EXPECT_EQ(piece("juiceview_glass_down.png").position(), kShakeGlass);
    EXPECT_EQ(milk()->position(), kShakeGlass);
    EXPECT_EQ(piece("playarea_straw.png").position(), (Vec2{675, 221}));

    t->events().clear();
    hold(kShakeGlass, {{660, 300}});
    // The straw stands 30 above the glass wherever they go: 221 over 191 on the table, 330 over
    // 300 here, 407 over 377 at the mouth.
    EXPECT_EQ(piece("playarea_straw.png").position(), (Vec2{660, 330}));
    EXPECT_EQ(milk()->position(), (Vec2{660, 300}));
    EXPECT_FALSE(menuButtonShown());
    t.sim.move(kStrawAtMouth);
    t.sim.frames(1);
    EXPECT_EQ(shown("shake_glass"), 2);
    EXPECT_EQ(piece("juiceview_glass_down.png").position(), (Vec2{649, 377}));
    EXPECT_EQ(piece("playarea_straw.png").position(), (Vec2{649, 407}));
    EXPECT_EQ(faceImage(), "food_eating_char_4.png");
    EXPECT_EQ(loopsPlaying(), 1);
    t.sim.up(kStrawAtMouth);
    t.sim.frames(1);
    t.sim.wait(3.0);
    EXPECT_THAT(soundTrack(),
                ::testing::ElementsAre("Play area Button.m4a", "SIP.m4a", "stop-all", kChime));
    EXPECT_FLOAT_EQ(health_value, 30);
    EXPECT_EQ(faceImage(), "food_face_happy.png");
    // The shake counts as finished as soon as it is paid for, but the buttons stay off for another
    // second while the happy face shows.
    EXPECT_EQ(shown("protein_step"), 0);
    EXPECT_FALSE(main(B::Capsule).menu->isEnabled());
    t.sim.wait(1.0);
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    for (B b : {B::Injection, B::Protein, B::Capsule})
        EXPECT_TRUE(main(b).menu->isEnabled());
    EXPECT_EQ(piece("juiceview_glass_down.png").position(), kFar);
    EXPECT_EQ(piece("medical_protin_box.png").position(), kFar);

    // Another shake, from the start.
    shakeUntilTheDrink();
    raiseShake();
    t.sim.up(kStrawAtMouth);
    t.sim.wait(3.1);
    EXPECT_FLOAT_EQ(health_value, 50);
}

// The water and the shake use the same glass pictures, and for half a second after the shake the
// glass stands on the table with no step running. A touch then must not be taken for the start of
// a drink.
TEST_F(Medicine, TheShakeGlassIsNoWaterGlassOnceTheShakeIsDrunk) {
    enter(10);
    shakeUntilTheDrink();
    raiseShake();
    t.sim.up(kStrawAtMouth);
    t.sim.wait(3.1);
    ASSERT_FLOAT_EQ(health_value, 30);
    // The glass is back on the table 0.5 s after the drink and stays until the set is cleared
    // away 1 s after it: it gives nothing.
    t.sim.wait(0.5);
    ASSERT_EQ(piece("juiceview_glass_down.png").position(), kShakeGlass);
    t->events().clear();
    // Passes both the point that starts the water and the one that starts the shake. The 4 s wait
    // would outlast a 3 s drink, so a wrongly started one would show in the health.
    hold(kShakeGlass, {{660, 300}, kWaterAtMouth, kStrawAtMouth});
    t.sim.up(kStrawAtMouth);
    t.sim.wait(4);
    EXPECT_FLOAT_EQ(health_value, 30);
    EXPECT_EQ(played("SIP.m4a"), 0);
}

// ---- the injection ----

TEST_F(Medicine, TheSyringeComesOutOfItsButtonAndAnyMoveCarriesIt) {
    enter(10);
    press(B::Injection);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("You need an injection.m4a"));
    // Only this button's picture is hidden, as the syringe now takes its place and slides out from
    // there.
    EXPECT_FALSE(main(B::Injection).item->isVisible());
    for (B b : {B::Injection, B::Protein, B::Capsule})
        EXPECT_FALSE(main(b).menu->isEnabled());
    engine::Sprite& syringe = piece("Move_Injection.png");
    EXPECT_NEAR(syringe.position().x, 103, 30);
    t.sim.wait(0.5);
    EXPECT_EQ(syringe.position(), (Vec2{665, 174}));
    engine::Sprite* site = pieceAt("Injection_Hint_Indicator.png", {546, 350});
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(site->isVisible());
    EXPECT_TRUE(piece("Injection_Dark_Hint.png").isVisible());
    EXPECT_EQ(piece("Injection_Dark_Hint.png").rotation(), 150);
    // The site marker pulses between 0.4 and 0.6.
    float smallest = 1, largest = 0;
    for (int i = 0; i < 60; ++i) {
        t.sim.frames(1);
        smallest = std::min(smallest, site->scaleX());
        largest = std::max(largest, site->scaleX());
    }
    EXPECT_NEAR(smallest, 0.4f, 0.01f);
    EXPECT_NEAR(largest, 0.6f, 0.01f);

    // No touch on the syringe is needed: a move anywhere brings it to the finger, turned.
    hold({200, 100}, {{600, 300}});
    EXPECT_EQ(syringe.position(), (Vec2{600, 300}));
    EXPECT_EQ(syringe.rotation(), 150);
    EXPECT_FALSE(menuButtonShown());
    EXPECT_EQ(shown("syringe_carried"), 1);
    t.sim.move(kSyringeTipOnSite);
    t.sim.frames(1);
    // On the site the carried sprite is hidden and four separate parts take over, so that the
    // plunger and the liquid can move on their own.
    EXPECT_EQ(shown("syringe_carried"), 0);
    EXPECT_FALSE(syringe.isVisible());
    EXPECT_FALSE(site->isVisible());
    EXPECT_FALSE(piece("Injection_Dark_Hint.png").isVisible());
    for (const char* part : {"Injection_Display_Bottom.png", "Injection_Lecquid.png",
                             "Injection_Press.png", "Injection_Display_Top.png"}) {
        EXPECT_TRUE(piece(part).isVisible()) << part;
        EXPECT_EQ(piece(part).rotation(), 150) << part;
    }
    t.sim.up(kSyringeTipOnSite);
    t.sim.frames(1);
    EXPECT_TRUE(menuButtonShown());
}

TEST_F(Medicine, EightPushesRightAndDownGiveTheInjection) {
    enter(10);
    carrySyringeToTheArm();
    engine::Sprite& plunger = piece("Injection_Press.png");
    engine::Sprite& liquid = piece("Injection_Lecquid.png");
    t->events().clear();
    t.sim.down(kPressZone);
    t.sim.frames(1);
    EXPECT_EQ(shown("press"), 1);
    // Moves that do not go right and down at once do not push.
    // Right only, down only, left and down, right and up.
    for (Vec2 p : {Vec2{476, 484}, Vec2{476, 478}, Vec2{472, 474}, Vec2{476, 476}}) {
        t.sim.move(p);
        t.sim.frames(1);
    }
    EXPECT_EQ(played("Injection_Press.m4a"), 0);
    EXPECT_EQ(plunger.position(), (Vec2{465, 491}));
    // Goes on from the last point (476, 476), so the first of the seven counts as well.
    push(7, {477, 475});
    EXPECT_EQ(played("Injection_Press.m4a"), 7);
    // Each push moves the plunger 3 right and 5 down: (465 + 7 × 3, 491 - 7 × 5) = (486, 456). The
    // liquid loses 0.06 of its height each time and is at 0.58 after seven.
    EXPECT_EQ(plunger.position(), (Vec2{486, 456}));
    EXPECT_NEAR(liquid.scaleY(), 1 - 7 * 0.06f, 1e-4f);
    EXPECT_FLOAT_EQ(health_value, 10);
    push(1, {484, 468});
    // The eighth push finds the plunger at 456: the injection is given, with no sound stopped.
    EXPECT_THAT(soundTrack(), ::testing::Contains(kChime));
    // Here the injection differs from the drinks, which stop the sounds before the chime.
    for (const std::string& s : soundTrack())
        EXPECT_NE(s, "stop-all");
    EXPECT_EQ(played("Injection_Press.m4a"), 8);
    EXPECT_FLOAT_EQ(health_value, 30);
    EXPECT_EQ(shown("injection_given"), 1);
    EXPECT_FALSE(plunger.isVisible());
    // The hidden parts are put back to their starting place and size.
    EXPECT_EQ(plunger.position(), (Vec2{465, 491}));
    EXPECT_FLOAT_EQ(liquid.scaleY(), 1);
    EXPECT_EQ(piece("Move_Injection.png").position(), kFar);
    EXPECT_EQ(arrow().position(), kFar);
    EXPECT_TRUE(main(B::Injection).item->isVisible());
    EXPECT_EQ(main(B::Injection).item->opacity(), 150);
    EXPECT_FALSE(main(B::Injection).menu->isEnabled());
    // The other two treatments are free at once, with no wait like the second after a shake.
    EXPECT_TRUE(main(B::Protein).menu->isEnabled());
    EXPECT_TRUE(main(B::Capsule).menu->isEnabled());
}

TEST_F(Medicine, ARubAtTheArmBeforeOrAfterTheInjectionGivesNothing) {
    enter(10);
    // Twelve pushes, more than the eight an injection takes, so a rub that wrongly counted would
    // go all the way to the reward.
    const auto rub = [&] {
        t.sim.down(kPressZone);
        t.sim.frames(1);
        push(12);
        t.sim.up({483, 462});
        t.sim.frames(1);
    };
    rub();  // nothing started
    press(B::Injection);
    t.sim.wait(0.6);
    // These moves also carry the syringe along, but its tip runs from (511, 404) to (522, 393) and
    // never reaches the site at (546, 350).
    rub();  // the syringe is not on the arm yet
    EXPECT_EQ(played("Injection_Press.m4a"), 0);
    EXPECT_EQ(shown("press"), 0);
    drag({665, 174}, {{600, 300}, kSyringeTipOnSite});
    pressPlunger(8);
    ASSERT_FLOAT_EQ(health_value, 30);
    t->events().clear();
    rub();  // given
    EXPECT_EQ(played("Injection_Press.m4a"), 0);
    EXPECT_FLOAT_EQ(health_value, 30);
}

TEST_F(Medicine, TheInjectionIsGivenOnlyOnceAVisit) {
    enter(10);
    carrySyringeToTheArm();
    pressPlunger(8);
    ASSERT_FLOAT_EQ(health_value, 30);
    t->events().clear();
    press(B::Injection);
    EXPECT_THAT(sounds(), ::testing::IsEmpty());
    // A shake re-enables the main buttons, the injection's excepted.
    shakeUntilTheDrink();
    raiseShake();
    t.sim.up(kStrawAtMouth);
    // Long enough for the 3 s drink and the enabling 1 s later, which must pass over the
    // injection's button.
    t.sim.wait(4.2);
    ASSERT_FLOAT_EQ(health_value, 50);
    EXPECT_TRUE(main(B::Protein).menu->isEnabled());
    EXPECT_FALSE(main(B::Injection).menu->isEnabled());
    t->events().clear();
    press(B::Injection);
    EXPECT_THAT(sounds(), ::testing::IsEmpty());
    EXPECT_EQ(piece("Move_Injection.png").position(), kFar);
}

// ---- the hint arrow ----

// Each step's swing: from where the child takes the thing to where it goes, again and again.
struct SwingCase {
    const char* step;
    void (*play)(Medicine&);  // up to the moment the swing starts
    Vec2 from, to;
    float startRotation, travelRotation, endRotation;
    // GoogleTest prints the case through this operator, so a failure names the step.
    friend std::ostream& operator<<(std::ostream& o, const SwingCase& c) { return o << c.step; }
};

class MedicineArrow : public Medicine, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(MedicineArrow, SwingsFromTheThingToItsTarget) {
    const SwingCase& c = GetParam();
    enter(10);
    c.play(*this);
    // The step's own animations may have to end before the swing begins, so the test waits for the
    // arrow to reach its start and times everything from there.
    ASSERT_TRUE(waitUntil([&] { return arrow().position() == c.from; }, 4));
    const double start = now();
    EXPECT_FLOAT_EQ(arrow().rotation(), c.startRotation);
    // It waits 0.9 s, travels for 1 s, waits 0.5 s, hides, goes back and turns in 0.2 s, shows.
    t.sim.wait(start + 0.8 - now());
    EXPECT_EQ(arrow().position(), c.from);
    t.sim.wait(start + 2.1 - now());
    EXPECT_NEAR(arrow().position().x, c.to.x, 0.5f);
    EXPECT_NEAR(arrow().position().y, c.to.y, 0.5f);
    EXPECT_NEAR(arrow().rotation(), c.travelRotation, 0.01f);
    EXPECT_TRUE(arrow().isVisible());
    t.sim.wait(start + 2.5 - now());
    EXPECT_FALSE(arrow().isVisible());
    t.sim.wait(start + 2.8 - now());
    EXPECT_EQ(arrow().position(), c.from);
    EXPECT_NEAR(arrow().rotation(), c.endRotation, 0.01f);
    EXPECT_TRUE(arrow().isVisible());
}

// clang-format off
const SwingCase kSwings[] = {
    {"LidOff_SpoonToBox", [](Medicine& m) { m.openBox(); },
     {760, 173}, {517, 340}, -40, -50, -40},
    {"PowderTipped_BottleToGlass", [](Medicine& m) { m.openBox(); m.scoopAndTip(); },
     {926, 327}, {682, 300}, -40, -50, -40},
    {"PourOver_GlassToMouth", [](Medicine& m) { m.openBox(); m.scoopAndTip(); m.pourMilk(); },
     {739, 224}, {694, 490}, 0, 0, 0},
    {"CapsuleOnTable_CapsuleToMouth", [](Medicine& m) { m.press(B::Capsule); m.t.sim.wait(0.2); m.t.sim.tap(kCapsuleSlots[0]); },
     {712, 200}, {694, 490}, 0, 0, 0},
    {"CapsuleSwallowed_GlassToMouth", [](Medicine& m) { m.chooseCapsule(5); m.swallowCapsule(); },
     {879, 270}, {694, 490}, 0, 0, 0},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(EveryStep, MedicineArrow, ::testing::ValuesIn(kSwings));

TEST_F(Medicine, TheArrowBobsOverTheLidAndThenOverTheGlassForThePowder) {
    enter(10);
    press(B::Protein);
    for (int i = 0; i < 40; ++i) {
        t.sim.frames(1);
        // The bob goes 10 across and 10 up from (588, 281). It is checked in every frame, so a
        // swing left over from an earlier step would be caught.
        const Vec2 at = arrow().position();
        ASSERT_TRUE(at.x >= 588 && at.x <= 598 && at.y >= 281 && at.y <= 291) << i;
    }
    t.sim.tap({514, 239});
    drag(kSpoonHome, {{700, 250}, kSpoonTipInPowder});
    EXPECT_TRUE(arrow().isVisible());
    EXPECT_EQ(arrow().rotation(), 0);
    for (int i = 0; i < 40; ++i) {
        t.sim.frames(1);
        const Vec2 at = arrow().position();
        ASSERT_TRUE(at.x >= 743 && at.x <= 753 && at.y >= 300 && at.y <= 310) << i;
    }
}

// A swing hides the arrow for a moment on its way back; a drink that catches it then must not
// leave the next shake without its arrow over the lid.
TEST_F(Medicine, TheArrowShowsOverTheLidAfterADrinkThatCaughtItHidden) {
    enter(10);
    chooseCapsule(1);
    swallowCapsule();
    // The arrow is hidden for only 0.2 s of each round of 2.6 s; a limit of 4 s covers a whole
    // round. The glass has to be raised right after this, while it is still hidden.
    ASSERT_TRUE(waitUntil([&] { return !arrow().isVisible(); }, 4));
    raiseWater();
    EXPECT_EQ(arrow().position(), kFar);
    t.sim.up(kWaterAtMouth);
    t.sim.wait(3.0 + 1.0);
    ASSERT_FLOAT_EQ(health_value, 30);
    press(B::Protein);
    t.sim.frames(1);
    EXPECT_TRUE(arrow().isVisible());
    const Vec2 at = arrow().position();
    EXPECT_TRUE(at.x >= 588 && at.x <= 598 && at.y >= 281 && at.y <= 291) << at.x << " " << at.y;
}

// ---- the full character ----

TEST_F(Medicine, NinetyIsNotFull) {
    enter(90);
    t.sim.wait(1);
    for (B b : {B::Injection, B::Protein, B::Capsule}) {
        EXPECT_TRUE(main(b).menu->isEnabled());
        EXPECT_EQ(main(b).item->opacity(), 255);
    }
    EXPECT_TRUE(arrow().isVisible());
    press(B::Capsule);
    EXPECT_THAT(sounds(), ::testing::ElementsAre("choose a pill carefully.m4a"));
}

TEST_F(Medicine, EnteringAboveNinetyShowsTheHealthAndOffersNothingForGood) {
    enter(95);
    EXPECT_FLOAT_EQ(healthBar(), 95);
    EXPECT_FALSE(arrow().isVisible());
    for (B b : {B::Injection, B::Protein, B::Capsule}) {
        EXPECT_FALSE(main(b).menu->isEnabled());
        EXPECT_EQ(main(b).item->opacity(), 150);
        // Pressed at once in the same loop; the silence of all three is checked below.
        press(b);
    }
    EXPECT_THAT(sounds(), ::testing::IsEmpty());
    // The health bar swells to about 1.1 and stays there, pulse after pulse.
    engine::Sprite& healthBg = piece("health_bg_bar.png");
    t.sim.wait(10);
    EXPECT_NEAR(healthBg.scaleX(), 1.1f, 0.02f);
    EXPECT_EQ(sceneName(), "MedicalView");
    EXPECT_FLOAT_EQ(health_value, 95);
    EXPECT_FLOAT_EQ(healthBar(), 95);
}

TEST_F(Medicine, AShakeThatFillsTheCharacterLeavesTheButtonsOffPastItsReEnable) {
    enter(80);
    shakeUntilTheDrink();
    raiseShake();
    t.sim.up(kStrawAtMouth);
    t.sim.wait(3.1);
    // 100, not 100 and more.
    EXPECT_FLOAT_EQ(health_value, 100);
    // 80 + 20 reaches the top exactly. The bar is read a little later because it follows the
    // stored health.
    t.sim.wait(0.3);
    EXPECT_FLOAT_EQ(healthBar(), 100);
    // Main_Button_Enabled comes 1 s after the drink; the buttons stay off, every frame of it.
    for (int frame = 0; frame < 120; ++frame) {
        t.sim.frames(1);
        for (B b : {B::Injection, B::Protein, B::Capsule}) {
            ASSERT_FALSE(main(b).menu->isEnabled()) << frame;
            ASSERT_EQ(main(b).item->opacity(), 150) << frame;
        }
    }
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    t->events().clear();
    press(B::Protein);
    press(B::Capsule);
    EXPECT_THAT(sounds(), ::testing::IsEmpty());
}

// 90 + 20 would be 110; the health is held at 100. The character is now full, so the shake and the
// capsules are switched off too, which an injection otherwise leaves on.
TEST_F(Medicine, ARewardAtNinetyStopsAtAHundred) {
    enter(90);
    carrySyringeToTheArm();
    pressPlunger(8);
    EXPECT_FLOAT_EQ(health_value, 100);
    for (B b : {B::Injection, B::Protein, B::Capsule})
        EXPECT_FALSE(main(b).menu->isEnabled());
}

// ---- the ways out ----

TEST_F(Medicine, TheBackKeyMidDrinkLeavesAtOnceAndTheSipStops) {
    enter(10);
    chooseCapsule(4);
    t->events().clear();
    raiseWater();
    ASSERT_EQ(loopsPlaying(), 1);
    t.sim.back();
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_EQ(loopsPlaying(), 0);
    // The reward is paid at the end of the drink, so leaving in the middle earns nothing.
    EXPECT_FLOAT_EQ(health_value, 10);
    // Only the sip stops: the back key is otherwise silent.
    Lines track = soundTrack();
    EXPECT_EQ(std::count(track.begin(), track.end(), "stop"), 1);
    EXPECT_EQ(std::count(track.begin(), track.end(), "stop-all"), 0);
}

TEST_F(Medicine, TheMenuButtonLeavesMidShake) {
    enter(10);
    shakeUntilTheDrink();
    raiseShake();
    // The finger has to be lifted first: the menu button is hidden while something is held. The
    // sip goes on meanwhile, so the tap leaves in the middle of the drink.
    t.sim.up(kStrawAtMouth);
    t.sim.frames(1);
    t.sim.tap({940, 635});
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_EQ(loopsPlaying(), 0);
    EXPECT_FLOAT_EQ(health_value, 10);
}

TEST_F(Medicine, EveryTouchPhaseDropsTheTexturesNothingShows) {
    enter();
    // Coming down, moving and lifting are tried one by one, since each phase has to do the
    // clearing by itself.
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.down({300, 300}); }));
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.move({310, 300}); }));
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.up({310, 300}); }));
    EXPECT_THAT(logs(), ::testing::ElementsAre(" X : 310 Y : 300"));
}

}  // namespace
}  // namespace tumblekin
