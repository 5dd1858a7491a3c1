// The juice-making scene as a child plays it, step by step: the cap off, a fruit, the milk, the
// cap back on, the mixer, the cap off again, the juice poured into the glass and drunk through
// the straw; what each step sounds like, where things go and when the next step opens; what a
// finger lets go of too early; and the scene entered full, or left mid-drink.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/care/juice_view.h"
#include "Classes/shell/game_state.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_timer.h"
#include "tests/game/care_fixture.h"

namespace tumblekin {
namespace {

using care_test::Lines;
using care_test::walk;
using engine::Vec2;

// The cap lies partly over the bowl, so this point is picked on the cap but higher than the bowl.
// A touch at {500, 335} would hit both, and in step six would also put the bowl in hand.
constexpr Vec2 kCapTouch{500, 365};  // on the cap, above the bowl
// The cap has two resting places off the blender: here after step one, and at kCapAside after step
// six or when it is let go too early in step four. A drag has to start from the one that applies.
constexpr Vec2 kCapOff{624, 150};
constexpr Vec2 kCapAside{624, 50};
constexpr Vec2 kCapOn{500, 349};
constexpr Vec2 kBottle{870, 199};
// Where the finger must get to, not where the bottle ends up: on reaching it the bottle jumps to
// {593, 400} and tilts. kGlassTarget and kAtTheMouth are finger points of the same kind.
constexpr Vec2 kMilkTarget{569, 339};
constexpr Vec2 kStartButton{500, 109};
constexpr Vec2 kBowl{428, 248};
constexpr Vec2 kBowlTouch{450, 250};
constexpr Vec2 kGlassTarget{621, 208};
constexpr Vec2 kGlass{685, 153};
constexpr Vec2 kStraw{685, 183};
constexpr Vec2 kAtTheMouth{653, 420};  // the finger that holds the straw to the mouth
constexpr Vec2 kPageButton{203, 326};

// Holds the lookups and the recipe as plain helpers, apart from gtest; the class Juice joins them
// to ::testing::Test. The helpers find nodes by the picture they show at that moment, so a lookup
// can fail once the scene has changed the picture.
class JuiceFixture : public care_test::CareFixture {
  public:
    JuiceFixture() : CareFixture(&JuiceView::scene) {}
    JuiceView& juice() { return static_cast<JuiceView&>(layer()); }
    std::int64_t step() { return shown("step"); }
    std::int64_t kind() { return shown("juice"); }
    std::string held() { return shownText("held"); }

    engine::Sprite& part(const std::string& image) {
        engine::Sprite* s = sprite(image);
        EXPECT_NE(s, nullptr) << image;
        return *s;
    }
    engine::Sprite& cap() { return part("juiceview_mixture_cap.png"); }
    engine::Sprite& bottle() { return part("juiceview_milk_bottle.png"); }
    engine::Sprite& bottleShadow() { return part("juiceview_milk_bottle_shadow.png"); }
    engine::Sprite& bowl() { return part("juiceview_mixture_bowl.png"); }
    engine::Sprite& glassFront() { return part("juiceview_glass_down.png"); }
    engine::Sprite& glassBack() { return part("juiceview_glass_up.png"); }
    engine::Sprite& straw() { return part("playarea_straw.png"); }
    engine::Sprite& startButton() { return part("juiceview_mixture_button.png"); }
    // The sprite showing a picture whose name starts with `prefix`.
    engine::Sprite& showing(const std::string& prefix) {
        engine::Sprite* s = care_test::findSprite(
            layer(), [&](const std::string& image) { return image.rfind(prefix, 0) == 0; });
        EXPECT_NE(s, nullptr) << prefix;
        return *s;
    }
    // The mixture in the bowl: mixing, then mixed.
    engine::Sprite& mixture() {
        // The picture changes when the mixing ends, so the finished juice is looked for first and
        // the animation frames are the fallback. That lets the same call serve steps five to
        // seven.
        engine::Sprite* mixed = sprite("juiceview_mixture_juice.png");
        return mixed ? *mixed : showing("juiceview_mixture_animation_");
    }
    // Searches the whole tree and matches on the picture of the timer's inner sprite. It gives
    // nullptr when there is no match, which is why callers assert on the result before using it.
    engine::ProgressTimer* bar(const std::string& image) {
        engine::ProgressTimer* found = nullptr;
        walk(layer(), [&](engine::Node& n) {
            auto* p = dynamic_cast<engine::ProgressTimer*>(&n);
            if (p && p->sprite()->imageName() == image)
                found = p;
        });
        return found;
    }
    // Looks at the layer's direct children and keeps their order, which the tests rely on: index 0
    // is the piece that hops first. The pieces exist before their fruit is chosen, parked far off
    // screen.
    std::vector<engine::Sprite*> pieces(int kind) {
        std::vector<engine::Sprite*> out;
        const std::string image = "juiceview_fruit_" + std::to_string(kind) + ".png";
        for (engine::Node* n : layer().children()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            if (s && s->imageName() == image)
                out.push_back(s);
        }
        return out;
    }
    engine::MenuItemImage& thumbnail(int n) { return thumbnailOf("juiceview_juice_thumb_", n); }
    engine::Menu& menuOf(int n) { return CareFixture::menuOf(thumbnail(n)); }
    engine::MenuItemImage& menuButton() { return *juice().chrome().menuButton().item; }

    void choose(int n) {
        const bool second = n > 6;
        // The page is read from where dish 7's menu stands: under 1000 it is in view, otherwise it
        // is parked far outside. With n = 9 on the first page the two sides differ, so the page is
        // turned first. The slot is read after that tap, because turning the page moves the menus.
        if ((menuOf(7).position().x < 1000) != second)
            t.sim.tap(kPageButton);
        t.sim.tap(menuOf(n).position());
    }

    // The recipe, a step at a time; each leaves the scene ready for the next step.
    void capOff() { t.sim.tap(kCapTouch); }
    // The plop of the falling fruit comes a little over a second after the tap, so 1.1 s gets past
    // it. The last pieces may still be settling; tests that check the landing places wait at least
    // 1.5 s.
    void fruit(int n) {
        choose(n);
        t.sim.wait(1.1);
    }
    // Pours the milk and waits for the step-four hint, half a second after the stream.
    void milk() {
        drag(kBottle, {{800, 250}, kMilkTarget});
        // The stream takes 2.8 s and the hint follows 0.5 s later, 3.3 s in all, which leaves 0.1
        // s to spare. Stopping sooner would let the arrow move during the next step's checks.
        t.sim.wait(3.4);
    }
    void capOn() {
        // Starts from kCapOff, so it works only while the cap still lies where step one put it.
        // After a failed try in step four the cap rests at kCapAside and has to be dragged from
        // there.
        drag(kCapOff, {{560, 250}, kCapOn});
        t.sim.wait(0.3);
    }
    void mix() {
        t.sim.tap(kStartButton);
        // The mixing lasts 3.0 s, and step six does not open before it ends.
        t.sim.wait(3.1);
    }
    void capOffAgain() {
        t.sim.tap(kCapTouch);
        t.sim.wait(0.6);
    }
    void pour() {
        drag(kBowlTouch, {kGlassTarget});
        // The step opens 2.8 s after the pour starts, so 0.2 s have already gone by in step eight
        // when this returns. A test that needs the very moment of opening must drag by hand and
        // wait for step().
        t.sim.wait(3.0);
    }
    // Holds the straw to the mouth; the finger stays down.
    void sip() { hold(kGlass, {{670, 300}, kAtTheMouth}); }
    void drink() {
        sip();
        // The sip needs about three seconds at the mouth before health is given; the finger is
        // lifted only afterwards, so the drink is over when this returns.
        t.sim.wait(3.1);
        t.sim.up(kAtTheMouth);
        t.sim.frames(1);
    }
    // Enters with the given health and plays the recipe up to the start of step `last`, with
    // fruit n.
    void playUpTo(int last, int n = 1, float health = 0) {
        // Each call enters the scene afresh, so a test may call this in a loop.
        enter(health);
        const std::function<void()> steps[] = {
            [&] { capOff(); }, [&] { fruit(n); },      [&] { milk(); }, [&] { capOn(); },
            [&] { mix(); },    [&] { capOffAgain(); }, [&] { pour(); }};
        // Step s sits at steps[s - 1] and the loop stops short of `last`: with last = 4 it runs
        // capOff, fruit and milk. Seven entries make 8 the highest value allowed, and n matters
        // only from last = 3 on, when a fruit is really chosen.
        for (int s = 1; s < last; ++s)
            steps[s - 1]();
        ASSERT_EQ(step(), last);
        // Drops what the recipe has sounded so far, so that a test can compare sounds() with an
        // exact list of what it caused itself.
        t->events().clear();
    }
};

class Juice : public ::testing::Test, public JuiceFixture {};

// ---- the recipe ----

TEST_F(Juice, EntrySaysItsTimeForJuiceAndTheArrowBobsOverTheCap) {
    // Uses start() rather than enter() because the greeting sounds during entry, and those events
    // are kept in entryEvents.
    start(&JuiceView::scene, 10, 20);
    bool said = false;
    for (const engine::Event& e : entryEvents)
        said = said || e.text("name") == "Its time to have healthy juice.m4a";
    EXPECT_TRUE(said);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(kind(), 0);
    EXPECT_EQ(arrow().zOrder(), 500);
    t.sim.wait(0.3);
    EXPECT_NEAR(arrow().position().x, 589, 0.6);
    EXPECT_NEAR(arrow().position().y, 400, 0.6);
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 10);
    EXPECT_EQ(sprite("health_bg_bar.png")->position(), (Vec2{252, 552}));
    EXPECT_EQ(sprite("energy_bg_bar.png")->position(), (Vec2{252, 452}));
}

TEST_F(Juice, StepOneTakesTheCapOffAndStepTwoAsksForAFruit) {
    enter(0);
    // The cap answers the finger going down, not the tap as a whole: sound, drawing order, step
    // and arrow have all changed before a frame has passed or the finger has lifted.
    t.sim.down(kCapTouch);
    EXPECT_EQ(sounds(), Lines{"Mixer Cap.m4a"});
    EXPECT_EQ(cap().zOrder(), 11);
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(arrow().position(), (Vec2{228, 690}));
    t.sim.frames(1);
    t.sim.up(kCapTouch);
    t.sim.wait(0.5);
    EXPECT_EQ(cap().position(), kCapOff);
    capOff();  // the cap again: nothing more
    EXPECT_EQ(played("Mixer Cap.m4a"), 1);
}

TEST_F(Juice, TheFruitsFivePiecesHopIntoTheBowlOneAfterAnother) {
    playUpTo(2);
    choose(4);
    EXPECT_EQ(sounds(), Lines{"Grapes.m4a"});
    EXPECT_EQ(kind(), 4);
    EXPECT_EQ(step(), 3);
    auto p = pieces(4);
    ASSERT_EQ(p.size(), 5u);
    for (engine::Sprite* piece : p) {
        EXPECT_FALSE(piece->isVisible());
        EXPECT_EQ(piece->position(), (Vec2{105, 305}));  // the thumbnail's place
    }
    // The pieces set off one after another: 0.15 s in, the first is on its way while the second is
    // still hidden at the thumbnail.
    t.sim.wait(0.15);
    EXPECT_TRUE(p[0]->isVisible());
    EXPECT_FALSE(p[1]->isVisible());
    t.sim.wait(0.9);
    EXPECT_EQ(p[0]->position(), (Vec2{498, 203}));
    EXPECT_TRUE(waitUntil([&] { return played("Fruit falling in Blender Bowl.m4a") == 1; }, 0.1));
    t.sim.wait(0.5);
    const Vec2 landed[] = {{498, 203}, {490, 234}, {516, 231}, {482, 277}, {524, 276}};
    const float turned[] = {0, -50, 50, 0, 25};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p[i]->position(), landed[i]) << i;
        EXPECT_FLOAT_EQ(p[i]->rotation(), turned[i]);
        EXPECT_FALSE(p[i]->isFlipX());
        EXPECT_EQ(p[i]->zOrder(), 1);
    }
}

TEST_F(Juice, BananaAndApricotLandInTheirOwnLayoutWithTheThirdPieceMirrored) {
    // Kinds 7 and 8 share a landing table of their own. Besides the places, the fourth piece is
    // turned by -50 where the other layout leaves it upright, and the third is flipped.
    for (int n : {7, 8}) {
        playUpTo(2, n);
        choose(n);
        t.sim.wait(1.5);
        auto p = pieces(n);
        const Vec2 landed[] = {{505, 210}, {485, 227}, {489, 243}, {513, 253}, {501, 287}};
        const float turned[] = {0, -50, 50, -50, 25};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(p[i]->position(), landed[i]) << n << " " << i;
            EXPECT_FLOAT_EQ(p[i]->rotation(), turned[i]);
            EXPECT_EQ(p[i]->isFlipX(), i == 2);
        }
    }
}

TEST_F(Juice, ASecondFruitChangesNothingButStillPlops) {
    playUpTo(2);
    choose(2);
    t.sim.wait(1.5);
    // The first fruit's plop is over by now; clearing it makes the count of one at the end belong
    // to the second tap alone.
    t->events().clear();
    choose(5);
    EXPECT_EQ(kind(), 2);
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(pieces(5)[0]->position(), (Vec2{10000, 10000}));
    EXPECT_TRUE(menuOf(5).isEnabled());  // the thumbnails are never switched off
    EXPECT_EQ(played("Orange.m4a"), 0);
    t.sim.wait(1.05);
    EXPECT_EQ(played("Fruit falling in Blender Bowl.m4a"), 1);
}

// The plop follows a tap on a thumbnail whether or not the fruit is accepted. The fruit's name is
// the sign of acceptance, so here the plop has to be the only sound.
TEST_F(Juice, AThumbnailBeforeTheCapIsOffOnlyPlops) {
    enter(0);
    choose(1);
    EXPECT_EQ(kind(), 0);
    EXPECT_EQ(step(), 1);
    t.sim.wait(1.05);
    EXPECT_EQ(sounds(), Lines{"Fruit falling in Blender Bowl.m4a"});
}

TEST_F(Juice, StepThreePoursTheMilkAndOpensStepFourWhenTheStreamEnds) {
    playUpTo(3);
    hold(kBottle, {{800, 250}});
    EXPECT_EQ(held(), "bottle");
    EXPECT_EQ(arrow().position(), (Vec2{10000, 10000}));
    EXPECT_EQ(bottle().position(), (Vec2{800, 250}));
    EXPECT_EQ(bottle().zOrder(), 100);
    EXPECT_FALSE(bottleShadow().isVisible());
    // The menu button is hidden while something is in hand, so that the drag cannot press it.
    EXPECT_FALSE(menuButton().isVisible());
    // Reaching the target starts the pour while the finger is still down. The bottle leaves the
    // hand for its pouring pose, and lifting the finger afterwards does not send it home early.
    t.sim.move(kMilkTarget);
    const double poured = now();
    EXPECT_EQ(sounds(), Lines{"Milk Pouring.m4a"});
    EXPECT_EQ(bottle().position(), (Vec2{593, 400}));
    EXPECT_FLOAT_EQ(bottle().rotation(), -50);
    engine::Sprite& stream = showing("juiceview_milk_animation_");
    EXPECT_EQ(stream.position(), (Vec2{512, 356}));
    EXPECT_EQ(stream.zOrder(), 100);
    engine::ProgressTimer* level = bar("juiceview_milk.png");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->position(), (Vec2{488, 247}));
    EXPECT_EQ(level->zOrder(), 1);
    // With the midpoint at the bottom and a change rate in y alone, the milk rises from the bottom
    // of the bowl and keeps its full width.
    EXPECT_EQ(level->midpoint(), (Vec2{0, 0}));
    EXPECT_EQ(level->barChangeRate(), (Vec2{0, 1}));
    t.sim.up(kMilkTarget);
    t.sim.frames(1);
    EXPECT_TRUE(menuButton().isVisible());
    EXPECT_EQ(held(), "");

    // Fourteen frames of 0.2 s; the step waits for the last.
    EXPECT_TRUE(waitUntil([&] { return step() == 4; }, 3));
    EXPECT_NEAR(now() - poured, 2.8, 0.04);
    EXPECT_EQ(stream.imageName(), "juiceview_milk_animation_14.png");
    t.sim.wait(0.5);
    EXPECT_EQ(bottle().position(), kBottle);
    EXPECT_FLOAT_EQ(bottle().rotation(), 0);
    EXPECT_EQ(bottle().zOrder(), 0);
    EXPECT_TRUE(bottleShadow().isVisible());
    EXPECT_FLOAT_EQ(level->percentage(), 100);
    // The step-four hint: from the cap to the blender.
    EXPECT_TRUE(waitUntil([&] { return arrow().position() == Vec2{676, 95}; }, 0.2));
}

TEST_F(Juice, StepFourPutsTheCapBackAndStepFiveMixesInTheFruitsColour) {
    playUpTo(4, 9);
    hold(kCapOff, {{560, 250}});
    EXPECT_EQ(held(), "cap");
    EXPECT_EQ(cap().zOrder(), 100);
    // As with the milk, arriving is enough: the cap clicks on, the step advances and the drawing
    // order drops from 100 to 0 before the finger is lifted.
    t.sim.move(kCapOn);
    EXPECT_EQ(sounds(), Lines{"Mixer Cap.m4a"});
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(cap().zOrder(), 0);
    t.sim.up(kCapOn);
    t.sim.wait(0.2);
    EXPECT_EQ(cap().position(), kCapOn);
    t.sim.wait(0.3);
    // The arrow keeps moving, so the check allows its swing of 5 on either side, plus a hair for
    // rounding.
    EXPECT_NEAR(arrow().position().x, 550, 5.01);  // bobbing over the start button
    EXPECT_NEAR(arrow().position().y, 147, 5.01);

    t->events().clear();
    t.sim.tap(kStartButton);
    const double started = now();
    EXPECT_EQ(sounds(), (Lines{"Play area Button.m4a", "Mixer_Working.m4a"}));
    EXPECT_EQ(mixture().position(), kBowl);
    EXPECT_EQ(mixture().color(), (engine::Color3B{83, 43, 51}));
    // The pieces and the milk level are moved out of sight at the moment the mixer starts, because
    // the mixing animation takes their place in the bowl.
    EXPECT_EQ(pieces(9)[0]->position(), (Vec2{100000, 100000}));
    EXPECT_EQ(bar("juiceview_milk.png")->position(), (Vec2{100000, 100000}));
    EXPECT_EQ(arrow().position(), (Vec2{10000, 10000}));
    t.sim.wait(0.1);
    EXPECT_GT(startButton().scaleX(), 1.1f);
    t.sim.tap(kStartButton);  // once is enough
    EXPECT_EQ(played("Mixer_Working.m4a"), 1);
    // Samples the picture once a frame and records it only when it changes, so the list holds the
    // order of pictures rather than their lengths.
    std::vector<std::string> frames{mixture().imageName()};
    while (step() == 5) {
        t.sim.frames(1);
        engine::Sprite* s = sprite("juiceview_mixture_juice.png");
        const std::string shown = s ? s->imageName() : mixture().imageName();
        if (shown != frames.back())
            frames.push_back(shown);
        // Ends the loop if step six never opens; without it a broken mixer would hang the test.
        ASSERT_LT(now() - started, 4);
    }
    EXPECT_NEAR(now() - started, 3.0, 0.04);
    // 5 rounds of 3 frames make 15, and the mixed juice is the sixteenth. In 3.0 s that is 0.2 s a
    // frame, and index 3 is the first frame again, at the start of the second round.
    ASSERT_EQ(frames.size(), 16u);  // three frames five times over, then the mixed juice
    EXPECT_EQ(frames[3], "juiceview_mixture_animation_1.png");
    EXPECT_EQ(frames.back(), "juiceview_mixture_juice.png");
    EXPECT_EQ(sprite("juiceview_mixture_juice.png")->color(), (engine::Color3B{83, 43, 51}));
}

TEST_F(Juice, StepSixTakesTheCapOffAgainAndThatTouchCanAlsoPickUpTheBowl) {
    playUpTo(6);
    // This point lies on both the cap and the bowl. The touch first takes the cap off, which opens
    // step seven, and the same touch is then tried on the bowl, which step seven allows to be
    // picked up.
    const Vec2 onCapAndBowl{500, 335};
    t.sim.down(onCapAndBowl);
    EXPECT_EQ(step(), 7);
    EXPECT_EQ(held(), "bowl");
    EXPECT_EQ(cap().zOrder(), 11);
    // Unlike in step one, the cap comes off without a sound here.
    EXPECT_TRUE(sounds().empty());
    t.sim.frames(1);
    t.sim.up(onCapAndBowl);
    t.sim.wait(0.6);
    EXPECT_EQ(cap().position(), kCapAside);
    EXPECT_EQ(held(), "");
}

TEST_F(Juice, StepSevenPoursTheJuiceIntoTheGlassAndOpensStepEightWhenTheStreamEnds) {
    playUpTo(7, 10);
    hold(kBowlTouch, {{420, 300}});
    EXPECT_EQ(held(), "bowl");
    EXPECT_EQ(bowl().zOrder(), 100);
    t.sim.move(kGlassTarget);
    const double poured = now();
    EXPECT_EQ(sounds(), Lines{"Juice Pouring.m4a"});
    EXPECT_EQ(bowl().position(), (Vec2{525, 332}));
    EXPECT_FLOAT_EQ(bowl().rotation(), 50);
    const engine::Color3B mango{255, 170, 0};
    engine::Sprite& stream = showing("juice_pour_animation_");
    EXPECT_EQ(stream.position(), (Vec2{683, 207}));
    EXPECT_EQ(stream.color(), mango);
    engine::ProgressTimer* inGlass = bar("juiceview_glass_juice_greyscale.png");
    ASSERT_NE(inGlass, nullptr);
    EXPECT_EQ(inGlass->position(), kGlass);
    EXPECT_EQ(inGlass->color(), mango);
    // The juice in the bowl is now drawn by a progress timer so that it can drain; it has to take
    // on the bowl's place and tilt, or the juice would hang beside the bowl.
    engine::ProgressTimer* inBowl = bar("juiceview_mixture_juice.png");
    ASSERT_NE(inBowl, nullptr);
    EXPECT_EQ(inBowl->position(), (Vec2{525, 332}));
    EXPECT_FLOAT_EQ(inBowl->rotation(), 50);
    t.sim.up(kGlassTarget);
    t.sim.wait(1.5);
    // Half full after 1.5 s is the pace of a fill of about 3 s, while the step opens at 2.8 s. At
    // that pace the glass would stand near 93 by then, so being full when step eight opens does
    // not follow from the pace alone.
    EXPECT_NEAR(inGlass->percentage(), 50, 2);
    EXPECT_NEAR(inBowl->percentage(), 50, 2);
    EXPECT_EQ(step(), 7);
    EXPECT_TRUE(waitUntil([&] { return step() == 8; }, 2));
    EXPECT_NEAR(now() - poured, 2.8, 0.04);
    t.sim.wait(0.5);
    EXPECT_EQ(bowl().position(), kBowl);
    EXPECT_FLOAT_EQ(bowl().rotation(), 0);
    EXPECT_EQ(bowl().zOrder(), 0);
    EXPECT_FLOAT_EQ(inBowl->percentage(), 0);
}

TEST_F(Juice, StepEightDrinksThroughTheStrawGivesTwentyAndLeavesSixSecondsLater) {
    playUpTo(8, 3);
    hold(kGlass, {{670, 300}});
    EXPECT_EQ(held(), "glass");
    EXPECT_EQ(glassFront().position(), (Vec2{670, 300}));
    EXPECT_EQ(glassBack().position(), (Vec2{670, 300}));
    // The two halves of the glass and the straw are separate sprites that must move together. The
    // straw keeps 30 above the glass throughout: 330 to 300 in the hand, 405 to 375 at the mouth,
    // 183 to 153 at rest.
    EXPECT_EQ(straw().position(), (Vec2{670, 330}));
    EXPECT_FALSE(menuButton().isVisible());
    t.sim.move(kAtTheMouth);
    EXPECT_EQ(loopsStarted("SIP.m4a").size(), 1u);
    EXPECT_EQ(glassFront().position(), (Vec2{649, 375}));
    EXPECT_EQ(straw().position(), (Vec2{649, 405}));
    t.sim.frames(1);
    EXPECT_EQ(faceImage(), "food_eating_char_4.png");
    // A finger held to the mouth is seldom still. A further move inside the target must neither
    // start a second loop nor begin the drink again.
    t.sim.move({655, 425});  // still at the mouth: the sip is not started twice
    t.sim.frames(1);
    EXPECT_EQ(loopsStarted("SIP.m4a").size(), 1u);
    EXPECT_FLOAT_EQ(health_value, 0);
    EXPECT_TRUE(waitUntil([&] { return health_value > 0; }, 3.1));
    const double drunk = now();
    EXPECT_FLOAT_EQ(health_value, 20);
    // The finished drink ends the sip by stopping all sounds, which is a different event from
    // stopping a single loop. That is why stopped() is still empty at the end of this test.
    EXPECT_EQ(t->events().ofKind("sound-stop-all").size(), 1u);
    EXPECT_EQ(faceImage(), "food_face_happy.png");
    engine::ParticleSystem* rain = nullptr;
    for (engine::Node* n : layer().children()) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(n);
            p && p->fileName() == "fruit_partical.plist")
            rain = p;
    }
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->position(), (Vec2{512, 768}));
    EXPECT_EQ(rain->zOrder(), 500);
    EXPECT_EQ(rain->texture()->name, "chickoo_partical.png");
    EXPECT_TRUE(rain->isAutoRemoveOnFinish()) << "the rain goes once it has all fallen";
    t.sim.up(kAtTheMouth);
    t.sim.wait(0.5);
    EXPECT_EQ(glassFront().position(), kGlass);
    EXPECT_EQ(straw().position(), kStraw);
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 20);
    EXPECT_TRUE(waitUntil([&] { return sceneName() == "ChooseActivityView"; }, 6));
    EXPECT_NEAR(now() - drunk, 6.0, 0.04);
    EXPECT_TRUE(stopped().empty());  // the sip ended with the drink, nothing is left to stop
}

// ---- letting go too early ----

TEST_F(Juice, WhatIsLetGoBeforeItsTargetGoesBackAndTheStepStays) {
    playUpTo(3);
    drag(kBottle, {{700, 300}});
    EXPECT_EQ(step(), 3);
    // The slide home takes half a second and the shadow returns only on arrival: still hidden at
    // 0.45 s, back at 0.55 s.
    t.sim.wait(0.45);
    EXPECT_FALSE(bottleShadow().isVisible());
    t.sim.wait(0.1);
    EXPECT_EQ(bottle().position(), kBottle);
    EXPECT_TRUE(bottleShadow().isVisible());
    EXPECT_EQ(arrow().position(), (Vec2{10000, 10000}));  // the hint does not come back
    milk();

    drag(kCapOff, {{580, 200}});
    EXPECT_EQ(step(), 4);
    t.sim.wait(0.55);
    EXPECT_EQ(cap().position(), kCapAside);  // not where it lay
    // Dragged by hand because capOn() starts at kCapOff, and the early release has moved the cap
    // to kCapAside.
    drag(kCapAside, {{560, 250}, kCapOn});
    t.sim.wait(0.3);
    mix();
    capOffAgain();

    drag(kBowlTouch, {{300, 400}});
    EXPECT_EQ(step(), 7);
    t.sim.wait(0.55);
    EXPECT_EQ(bowl().position(), kBowl);
    // The mixture travels with the bowl, on the failed pour too, so both have to be back in the
    // same place.
    EXPECT_EQ(mixture().position(), kBowl);
    pour();

    drag(kGlass, {{600, 300}});
    EXPECT_EQ(step(), 8);
    t.sim.wait(0.55);
    EXPECT_EQ(glassFront().position(), kGlass);
    EXPECT_EQ(glassBack().position(), kGlass);
    EXPECT_EQ(straw().position(), kStraw);
    EXPECT_TRUE(loopsStarted("SIP.m4a").empty());
    drink();
    EXPECT_FLOAT_EQ(health_value, 20);
}

TEST_F(Juice, TouchesMeantForTheNextStepDoNothingWhileAnAnimationRuns) {
    playUpTo(5);
    t.sim.tap(kStartButton);
    // One second into the three of mixing. The step number stays at 5 until the mixing is done,
    // and that is what makes the cap ignore the finger. The later 2.1 s bring the total to 3.1 s.
    t.sim.wait(1.0);
    t.sim.tap(kCapTouch);  // the cap of step 6, too early
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(cap().position(), kCapOn);
    t.sim.wait(2.1);
    EXPECT_EQ(step(), 6);
}

// ---- taken again on the way home ----

// What is let go of slides home in half a second; a finger that takes it on the way has it in
// hand, and the slide does not pull it on under the finger.
struct RegrabCase {
    const char* name;
    int step;
    // These three are finger points, while `rests` is where the sprite stands. For the cap they
    // end at the same place; for the glass the finger is at {653, 420} and the glass at {649,
    // 375}.
    Vec2 from, letGoAt, target;
    const char* image;  // what the finger carries
    Vec2 rests;         // where it rests once at its target
    int stepAfter;
    // gtest finds this through the argument type and prints the case's name in failure messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const RegrabCase& c, std::ostream* out) { *out << c.name; }
};

class JuiceRegrab : public Juice, public ::testing::WithParamInterface<RegrabCase> {};

TEST_P(JuiceRegrab, StopsItsWayHomeAndRestsAtItsTarget) {
    const RegrabCase& c = GetParam();
    playUpTo(c.step);
    drag(c.from, {c.letGoAt});
    // 0.2 s into a slide of 0.5 s the item is still moving. The assertion below proves it has left
    // the release point, so the second drag really catches it in flight.
    t.sim.wait(0.2);
    const Vec2 onTheWay = part(c.image).position();
    ASSERT_NE(onTheWay, c.letGoAt);
    drag(onTheWay, {{onTheWay.x, onTheWay.y + 20}, c.target});
    // Longer than what was left of the first slide, so a slide that was still running would have
    // pulled the item away from its target by now. For the glass it is also shorter than the
    // drink, which would send it home.
    t.sim.wait(1.0);
    EXPECT_EQ(part(c.image).position(), c.rests);
    EXPECT_EQ(step(), c.stepAfter);
}

INSTANTIATE_TEST_SUITE_P(Care, JuiceRegrab,
                         ::testing::Values(RegrabCase{"CapBackOnTheBlender",
                                                      4,
                                                      kCapOff,
                                                      {580, 200},
                                                      kCapOn,
                                                      "juiceview_mixture_cap.png",
                                                      kCapOn,
                                                      5},
                                           // The glass drains at the mouth, where it stays.
                                           RegrabCase{"GlassAtTheMouth",
                                                      8,
                                                      kGlass,
                                                      {600, 300},
                                                      kAtTheMouth,
                                                      "juiceview_glass_down.png",
                                                      {649, 375},
                                                      8}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pour fills the glass to the brim however soon the drink begins, and the drink empties it.
TEST_F(Juice, AGlassDrunkTheMomentItIsPouredIsFullAndEndsEmpty) {
    playUpTo(7);
    // Does not use pour(), whose fixed wait would let 0.2 s of step eight pass and hide a glass
    // that is not quite full when the step opens.
    drag(kBowlTouch, {kGlassTarget});
    ASSERT_TRUE(waitUntil([&] { return step() == 8; }, 3));
    engine::ProgressTimer* inGlass = bar("juiceview_glass_juice_greyscale.png");
    ASSERT_NE(inGlass, nullptr);
    EXPECT_FLOAT_EQ(inGlass->percentage(), 100);
    sip();
    ASSERT_TRUE(waitUntil([&] { return health_value > 0; }, 3.2));
    // Health is given when the drink ends, so the glass has to be empty in that same moment.
    EXPECT_FLOAT_EQ(inGlass->percentage(), 0);
}

// ---- every juice ----

class EveryJuice : public Juice, public ::testing::WithParamInterface<int> {};

TEST_P(EveryJuice, IsMadeInItsColourAndRainsItsFruit) {
    struct Row {
        const char* sound;
        engine::Color3B colour;
        const char* particle;
    };
    // In thumbnail order, row n - 1 for juice n: juice 9 is the row with {83, 43, 51}, the colour
    // that the mixing test expects for the same fruit.
    const Row rows[] = {
        {"Apple.m4a", {255, 51, 51}, "apple_partical.png"},
        {"Cherry.m4a", {255, 0, 0}, "cherry_partical.png"},
        {"Kiwi.m4a", {179, 126, 36}, "chickoo_partical.png"},
        {"Grapes.m4a", {173, 0, 210}, "grapes_partical.png"},
        {"Orange.m4a", {255, 187, 0}, "fruit_partical.png"},
        {"Gauava.m4a", {138, 193, 13}, "guagua_partical.png"},
        {"Banana.m4a", {247, 229, 127}, "banana_partical.png"},
        {"Appricot.m4a", {255, 151, 0}, "lastfruit_partical.png"},
        {"Berrys.m4a", {83, 43, 51}, "jamun_partical.png"},
        {"Mango.m4a", {255, 170, 0}, "mango_partical.png"},
        {"Sweet Lime.m4a", {255, 194, 0}, "orange_partical.png"},
        {"Peach.m4a", {250, 168, 16}, "peach_partical.png"},
    };
    const int n = GetParam();
    const Row& row = rows[n - 1];
    // From 50 the drink leads to 70, which stays below the limit of 90, so the thumbnails do not
    // dim and the full-health case stays out of this test.
    enter(50);
    capOff();
    choose(n);
    EXPECT_EQ(played(row.sound), 1);
    EXPECT_EQ(kind(), n);
    t.sim.wait(1.1);
    milk();
    capOn();
    mix();
    EXPECT_EQ(sprite("juiceview_mixture_juice.png")->color(), row.colour);
    capOffAgain();
    pour();
    EXPECT_EQ(bar("juiceview_glass_juice_greyscale.png")->color(), row.colour);
    drink();
    EXPECT_FLOAT_EQ(health_value, 70);
    engine::ParticleSystem* rain = nullptr;
    for (engine::Node* node : layer().children()) {
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(node))
            rain = p;
    }
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->texture()->name, row.particle);
}

// Range leaves out its end, so this runs juices 1 to 12.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryJuice, ::testing::Range(1, 13));

// ---- full health, and leaving ----

TEST_F(Juice, EnteredAboveNinetyTheRecipeCannotStartAndTheSceneStays) {
    start(&JuiceView::scene, 92);
    EXPECT_FALSE(juice().isTouchEnabled());
    EXPECT_FALSE(arrow().isVisible());
    for (int n = 1; n <= 12; ++n) {
        EXPECT_FALSE(menuOf(n).isEnabled());
        EXPECT_EQ(thumbnail(n).opacity(), 150);
    }
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 92);
    t.sim.wait(1.0);
    t.sim.tap(kCapTouch);
    EXPECT_EQ(step(), 1);
    t.sim.tap(kPageButton);  // the page button still answers
    EXPECT_GT(menuOf(7).position().x, 0);
    EXPECT_LT(menuOf(7).position().x, 1000);
    // Well past the six seconds after which a finished drink leaves, to show that entering full
    // starts no such countdown. The feeding scene differs here: entered full, it leaves by itself.
    t.sim.wait(10);
    EXPECT_EQ(sceneName(), "JuiceView");
    t.sim.tap({940, 635});  // and so does the menu button
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
}

TEST_F(Juice, ADrinkThatFillsTheCharacterDimsTheThumbnailsAndStillLeavesAfterSixSeconds) {
    // 75 and 20 make 95, above the limit of 90, so the scene dims as it does when entered full,
    // but the countdown started by the drink still runs.
    playUpTo(8, 1, 75);
    drink();
    EXPECT_FLOAT_EQ(health_value, 95);
    EXPECT_FALSE(juice().isTouchEnabled());
    EXPECT_FALSE(menuOf(3).isEnabled());
    EXPECT_EQ(thumbnail(3).opacity(), 150);
    t.sim.wait(5.0);
    EXPECT_EQ(sceneName(), "JuiceView");
    t.sim.wait(1.0);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
}

class JuiceLeftMidDrink : public Juice, public ::testing::WithParamInterface<bool> {};

TEST_P(JuiceLeftMidDrink, LeavesAtOnceGivesNothingAndTheSipStopsWithTheScene) {
    const bool byBackKey = GetParam();
    playUpTo(8, 1, 30);
    sip();
    t.sim.wait(1.0);
    // Taken before leaving, so that it can be compared with what is stopped afterwards: exactly
    // the loop that was started, and nothing else.
    const auto loops = loopsStarted("SIP.m4a");
    ASSERT_EQ(loops.size(), 1u);
    if (byBackKey) {
        t.sim.back();
    } else {
        // The menu button is hidden while the glass is held, so the finger has to lift before the
        // button can be tapped.
        t.sim.up(kAtTheMouth);
        t.sim.tap({940, 635});
    }
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_EQ(stopped(), loops);
    EXPECT_FLOAT_EQ(health_value, 30);
    if (byBackKey) {
        // The back key makes no sound of its own.
        EXPECT_EQ(played("other button.mp3") + played("Play area Button.m4a"), 0);
    }
    // Longer than the rest of the drink, so a reward still pending from the scene that was left
    // would show up in the health by now.
    t.sim.wait(4);
    EXPECT_FLOAT_EQ(health_value, 30);
}

// Bool() gives false and true: false leaves by the menu button, true by the back key.
INSTANTIATE_TEST_SUITE_P(BackKeyOrMenuButton, JuiceLeftMidDrink, ::testing::Bool());

}  // namespace
}  // namespace tumblekin
