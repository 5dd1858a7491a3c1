// The feeding scene as a child plays it: a tap on a thumbnail sends the dish onto the plate,
// a drag takes it to the mouth, the character bites through it and health rises by 20; above
// 90 the thumbnails dim, the character burps and the hub comes back by itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/care/food_view.h"
#include "Classes/shell/game_state.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/particle_system.h"
#include "tests/game/care_fixture.h"

namespace tumblekin {
namespace {

using care_test::findSprite;
using care_test::Lines;
using care_test::walk;
using engine::Vec2;

constexpr Vec2 kPlate{658, 147};
constexpr Vec2 kMouth{654, 480};
constexpr Vec2 kPageButton{203, 326};
constexpr Vec2 kAside{10000, 10000};
constexpr const char* kClick = "Play area Button.m4a";

class FoodFixture : public care_test::CareFixture {
  public:
    FoodFixture() : CareFixture(&FoodView::scene) {}
    FoodView& food() { return static_cast<FoodView&>(layer()); }
    // The thumbnail of dish n and its menu.
    engine::MenuItemImage& thumbnail(int n) { return thumbnailOf("foodview_food_thumb_", n); }
    engine::Menu& menuOf(int n) { return CareFixture::menuOf(thumbnail(n)); }
    Vec2 slotOf(int n) { return menuOf(n).position(); }
    // The dish sprite of dish n, whatever frame it shows.
    engine::Sprite& dish(int n) {
        const std::string prefix = "foodview_food_" + std::to_string(n) + "_";
        engine::Sprite* found = findSprite(
            layer(), [&](const std::string& image) { return image.rfind(prefix, 0) == 0; });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    engine::MenuItemImage& menuButton() { return *food().chrome().menuButton().item; }

    // Taps dish n's thumbnail, turning the page first when it is not in view.
    void choose(int n) {
        const bool second = n > 6;
        if ((shown("page") == 2) != second)
            t.sim.tap(kPageButton);
        t.sim.tap(slotOf(n));
    }
    // Chooses dish n, waits for it to land and drags it from the plate into the mouth.
    void feed(int n) {
        choose(n);
        t.sim.wait(0.35);
        drag(kPlate, {{656, 300}, kMouth});
    }
    // Feeds dish n and waits until it is eaten up.
    void eat(int n) {
        feed(n);
        t.sim.wait(2.2);
    }
    int particles(const std::string& file) {
        int count = 0;
        for (engine::Node* n : layer().children()) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(n);
            count += p && p->fileName() == file ? 1 : 0;
        }
        return count;
    }
    int crumbBursts() { return particles("EatingView_OrangeFruit.plist"); }
    int crumbsEmitting() {
        int count = 0;
        for (engine::Node* n : layer().children()) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(n);
            count += p && p->fileName() == "EatingView_OrangeFruit.plist" && p->isActive() ? 1 : 0;
        }
        return count;
    }
};

class Feeding : public ::testing::Test, public FoodFixture {};

// ---- every dish ----

struct DishCase {
    int n;
    const char* nameSound;
    const char* face;  // on selection; nullptr: the normal face, with no reset
    const char* chewing;
    int frames;
    Vec2 mouth;
};

// clang-format off
const DishCase kDishCases[] = {
    {1,  "broccolli.m4a", nullptr,                "Chewing_Hard.m4a",            6, {652, 454}},
    {2,  "Carrot.m4a",    "food_face_happy.png",  "Chewing_Hard.m4a",            6, {655, 434}},
    {3,  "Chicken.m4a",   "food_face_sad.png",    "Chewing_ Liquid product.m4a", 7, {654, 433}},
    {4,  "Lemon.m4a",     "food_face_woried.png", "Chewing_Hard.m4a",            6, {653, 459}},
    {5,  "Mashroom.m4a",  "food_face_happy.png",  "Chewing_ Liquid product.m4a", 6, {654, 458}},
    {6,  "Tomatoes.m4a",  "food_face_happy.png",  "Chewing_ Liquid product.m4a", 6, {653, 468}},
    {7,  "Burger.m4a",    "food_face_happy.png",  "Chewing_Hard.m4a",            6, {653, 463}},
    {8,  "Donuts.m4a",    "food_face_happy.png",  "Chewing_Hard.m4a",            6, {652, 462}},
    {9,  "Eggs.m4a",      "food_face_sad.png",    "Chewing_Hard.m4a",            6, {650, 467}},
    {10, "Hot dog.m4a",   "food_face_happy.png",  "Chewing_Hard.m4a",            6, {643, 466}},
    {11, "Softy.m4a",     "food_face_happy.png",  "Chewing_Hard.m4a",            7, {650, 429}},
    {12, "Pizza.m4a",     nullptr,                "Chewing_Hard.m4a",            6, {653, 458}},
};
// clang-format on

class FeedingEveryDish : public Feeding, public ::testing::WithParamInterface<DishCase> {};

TEST_P(FeedingEveryDish, FliesToThePlateShowsItsFaceAndIsBittenThroughForTwentyHealth) {
    const DishCase c = GetParam();
    enter(30);
    if (c.n > 6) {
        t.sim.tap(kPageButton);
        t->events().clear();
    }
    const Vec2 slot = slotOf(c.n);
    t.sim.tap(slot);
    // The name, the page button's click (the page stays in view) and the drop as it sets off.
    EXPECT_EQ(sounds(), (Lines{c.nameSound, kClick, "Dish Drop.mp3"}));
    EXPECT_EQ(shown("page"), c.n > 6 ? 2 : 1);
    EXPECT_FALSE(menuOf(c.n).isVisible());
    for (int n = 1; n <= 12; ++n)
        EXPECT_FALSE(menuOf(n).isEnabled());
    EXPECT_EQ(faceImage(), c.face ? c.face : "food_face_normal.png");
    t.sim.wait(0.3);
    EXPECT_EQ(dish(c.n).position(), kPlate);
    t.sim.wait(0.7 - 2 * scene_test::kFrame);
    EXPECT_EQ(faceImage(), c.face ? c.face : "food_face_normal.png");
    t.sim.wait(0.05);
    EXPECT_EQ(faceImage(), "food_face_normal.png");

    t->events().clear();
    t.sim.down(kPlate);
    t.sim.frames(1);
    EXPECT_EQ(faceImage(), "food_face_happy.png");
    EXPECT_EQ(shown("held"), c.n);
    t.sim.move(kMouth);
    const double bitten = now();
    EXPECT_EQ(sounds(), (Lines{"Bite.m4a", c.chewing, kClick}));
    EXPECT_EQ(dish(c.n).position(), c.mouth);
    EXPECT_EQ(shown("eating"), c.n);
    t.sim.up(kMouth);

    // The dish's frames, one every 0.3 s; the happy face chews 1, 2, 3, 2, 3, 4; four bursts of
    // crumbs.
    std::vector<std::string> frames{dish(c.n).imageName()}, faces{faceImage()};
    std::vector<double> frameTimes, burstTimes;
    int emitting = 0;
    for (int frame = 1; frame < 18 * c.frames; ++frame) {
        t.sim.frames(1);
        if (dish(c.n).imageName() != frames.back()) {
            frames.push_back(dish(c.n).imageName());
            frameTimes.push_back(now() - bitten);
        }
        if (faceImage() != faces.back())
            faces.push_back(faceImage());
        // A new burst is one more still emitting: each emits for less than the 0.3 s between two.
        if (crumbsEmitting() > emitting)
            burstTimes.push_back(now() - bitten);
        emitting = crumbsEmitting();
    }
    ASSERT_EQ(static_cast<int>(frames.size()), c.frames);
    for (int k = 1; k <= c.frames; ++k) {
        EXPECT_EQ(frames[k - 1],
                  "foodview_food_" + std::to_string(c.n) + "_" + std::to_string(k) + ".png");
        if (k > 1) {
            EXPECT_NEAR(frameTimes[k - 2], 0.3 * (k - 1), 0.02);
        }
    }
    EXPECT_EQ(faces,
              (Lines{"food_face_happy.png", "food_eating_char_1.png", "food_eating_char_2.png",
                     "food_eating_char_3.png", "food_eating_char_2.png", "food_eating_char_3.png",
                     "food_eating_char_4.png"}));
    ASSERT_EQ(burstTimes.size(), 4u);
    for (std::size_t k = 0; k < burstTimes.size(); ++k)
        EXPECT_NEAR(burstTimes[k], 0.3 * static_cast<double>(k + 1), 0.02);
    for (engine::Node* n : layer().children()) {
        auto* p = dynamic_cast<engine::ParticleSystem*>(n);
        if (p && p->fileName() == "EatingView_OrangeFruit.plist") {
            EXPECT_EQ(p->texture()->name, "food" + std::to_string(c.n) + "_partical.png");
            EXPECT_EQ(p->zOrder(), 500);
            EXPECT_EQ(p->position(), c.mouth);
        }
    }
    EXPECT_FLOAT_EQ(health_value, 30);

    t.sim.frames(1);  // 0.3 s a frame: the dish is eaten up
    EXPECT_FLOAT_EQ(health_value, 50);
    EXPECT_EQ(played("Level Complete_Heart_partical.m4a"), 1);
    EXPECT_EQ(particles("Heart_Partical.plist"), 1);
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    EXPECT_EQ(dish(c.n).position(), kAside);
    EXPECT_EQ(dish(c.n).imageName(), "foodview_food_" + std::to_string(c.n) + "_1.png");
    for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(menuOf(n).isEnabled());
        EXPECT_TRUE(menuOf(n).isVisible());
    }
    EXPECT_EQ(shown("page"), c.n > 6 ? 2 : 1);
    t.sim.wait(0.3);
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 50);
    EXPECT_EQ(sceneName(), "FoodView");
    // The crumbs and the hearts go once their last particles have faded.
    t.sim.wait(2.5);
    EXPECT_EQ(crumbBursts(), 0);
    EXPECT_EQ(particles("Heart_Partical.plist"), 0);
}

INSTANTIATE_TEST_SUITE_P(Dishes, FeedingEveryDish, ::testing::ValuesIn(kDishCases));

// ---- entering ----

TEST_F(Feeding, EntrySaysHungryAndSlidesThePanelInFromTheLeft) {
    start(&FoodView::scene, 40, 25);
    EXPECT_EQ(events("sound", "name"), Lines{});  // start() took the entry's events
    bool hungry = false;
    for (const engine::Event& e : entryEvents)
        hungry = hungry || e.text("name") == "You must be hungry.m4a";
    EXPECT_TRUE(hungry);
    engine::Node* panel = thumbnail(1).parent()->parent();
    EXPECT_LT(panel->position().x, -350);
    t.sim.wait(1.0);
    EXPECT_EQ(panel->position(), (Vec2{0, 0}));
    EXPECT_EQ(slotOf(1), (Vec2{107, 656}));
    EXPECT_EQ(slotOf(7), (Vec2{100000, 100000}));  // the second page waits where it was made
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 40);
    EXPECT_FLOAT_EQ(barPercentage("energy_bg_bar.png"), 25);
    EXPECT_EQ(sprite("health_bg_bar.png")->position(), (Vec2{252, 552}));
    EXPECT_EQ(sprite("energy_bg_bar.png")->position(), (Vec2{252, 452}));
}

// ---- dragging ----

TEST_F(Feeding, ADishLetGoAwayFromTheMouthIsBackOnThePlateAtOnceAndCanBeFedAgain) {
    enter(0);
    choose(4);
    t.sim.wait(1.2);
    hold(kPlate, {{500, 300}, {450, 350}});
    EXPECT_EQ(dish(4).position(), (Vec2{450, 350}));
    EXPECT_EQ(faceImage(), "food_face_happy.png");
    EXPECT_FALSE(menuButton().isVisible());  // a dragged dish cannot press it
    t.sim.up({450, 350});
    EXPECT_EQ(dish(4).position(), kPlate);
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    EXPECT_TRUE(menuButton().isVisible());
    EXPECT_EQ(shown("held"), 0);
    EXPECT_FLOAT_EQ(health_value, 0);
    // The thumbnails stay off while the dish waits on the plate.
    t.sim.tap(slotOf(5));
    EXPECT_EQ(played("Mashroom.m4a"), 0);

    t.sim.frames(1);
    drag(kPlate, {kMouth});
    EXPECT_EQ(shown("eating"), 4);
    t.sim.wait(2.0);
    EXPECT_FLOAT_EQ(health_value, 20);
}

TEST_F(Feeding, OnlyADishOnThePlateCanBePickedUpAndOnlyAHeldDishFollowsTheFinger) {
    enter(0);
    hold({600, 300}, {{650, 350}});  // nothing on the plate: nothing moves, the face stays
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    EXPECT_TRUE(menuButton().isVisible());
    t.sim.up({650, 350});
    choose(2);
    t.sim.wait(0.4);
    hold({300, 300}, {kMouth});  // beside the dish
    EXPECT_EQ(dish(2).position(), kPlate);
    EXPECT_EQ(shown("eating"), 0);
    t.sim.up(kMouth);
}

TEST_F(Feeding, ADishBeingEatenIgnoresTheFinger) {
    enter(0);
    feed(8);
    const Vec2 mouth = dish(8).position();
    hold(mouth, {{300, 300}, {250, 250}});
    EXPECT_EQ(dish(8).position(), mouth);
    EXPECT_EQ(shown("eating"), 8);
    EXPECT_TRUE(menuButton().isVisible());
    t.sim.up({250, 250});
    EXPECT_EQ(dish(8).position(), mouth);
}

TEST_F(Feeding, ADishCaughtOnItsFlightToThePlateStaysInTheHand) {
    enter(0);
    choose(3);
    t.sim.wait(0.1);
    const Vec2 inFlight = dish(3).position();
    ASSERT_NE(inFlight, kPlate);
    hold(inFlight, {{400, 400}});
    t.sim.wait(0.3);
    EXPECT_EQ(dish(3).position(), (Vec2{400, 400}));
    EXPECT_EQ(shown("held"), 3);
    t.sim.move(kMouth);
    t.sim.frames(1);
    EXPECT_EQ(shown("eating"), 3);
}

// The host cancels the touch of the finger that holds the dish, or the app goes away under it:
// the dish is back on the plate, the menu button shows, and the next finger does not pull the
// dish across the screen.
TEST_F(Feeding, ADishWhoseTouchIsCancelledIsBackOnThePlateAndStaysThere) {
    enter(0);
    choose(6);
    t.sim.wait(0.4);
    hold(kPlate, {{500, 300}});
    ASSERT_FALSE(menuButton().isVisible());
    t.sim.cancel();
    EXPECT_EQ(dish(6).position(), kPlate);
    EXPECT_EQ(faceImage(), "food_face_normal.png");
    EXPECT_TRUE(menuButton().isVisible());
    hold({300, 500}, {{350, 550}});
    EXPECT_EQ(dish(6).position(), kPlate);
    EXPECT_EQ(shown("held"), 0);
}

// ---- pages, thumbnails and the hint ----

TEST_F(Feeding, ThePageButtonTurnsBetweenTheTwoPagesOfSix) {
    enter(0);
    EXPECT_EQ(shown("page"), 1);
    t.sim.tap(kPageButton);
    EXPECT_EQ(played(kClick), 1);
    EXPECT_EQ(shown("page"), 2);
    const Vec2 secondPage[] = {{105, 653}, {104, 529}, {106, 416},
                               {107, 308}, {102, 206}, {109, 83}};
    for (int n = 7; n <= 12; ++n)
        EXPECT_EQ(slotOf(n), secondPage[n - 7]);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(slotOf(n), (Vec2{10000, 100000}));
    engine::Sprite* up = sprite("Food_Panel_Up.png");
    ASSERT_NE(up, nullptr);
    EXPECT_FLOAT_EQ(up->parent()->rotation(), -90);  // the page button lies on its side
    t.sim.tap(kPageButton);
    EXPECT_EQ(shown("page"), 1);
    EXPECT_EQ(slotOf(6), (Vec2{111, 101}));
    EXPECT_EQ(slotOf(12), (Vec2{10000, 100000}));
}

TEST_F(Feeding, TheArrowBobsByThePanelThenTracesPlateToMouthUntilTheFirstDishGetsThere) {
    enter(0);
    const Vec2 bobbing = arrow().position();
    EXPECT_NEAR(bobbing.x, 235, 10.01);
    EXPECT_NEAR(bobbing.y, 650, 10.01);
    choose(1);
    EXPECT_EQ(arrow().position(), (Vec2{740, 195}));
    t.sim.wait(1.15);
    EXPECT_EQ(arrow().position(), (Vec2{719, 506}));
    EXPECT_TRUE(arrow().isVisible());
    t.sim.wait(0.5);
    EXPECT_FALSE(arrow().isVisible());
    t.sim.wait(0.6);
    EXPECT_TRUE(arrow().isVisible());  // once every 2.2 s

    drag(kPlate, {kMouth});
    EXPECT_EQ(arrow().position(), (Vec2{10000, 10000}));
    t.sim.wait(2.2);
    choose(2);  // for good, even when the next dish is chosen
    t.sim.wait(1.0);
    EXPECT_EQ(arrow().position(), (Vec2{10000, 10000}));
}

// ---- health and the end ----

TEST_F(Feeding, FourDishesFromNothingMakeEightyAndTheFifthFillsDimsBurpsAndLeaves) {
    enter(0);
    for (int n : {1, 7, 3, 10}) {
        eat(n);
    }
    EXPECT_FLOAT_EQ(health_value, 80);
    t.sim.wait(4.0);
    EXPECT_EQ(sceneName(), "FoodView");
    EXPECT_EQ(played("Burp.m4a"), 0);

    feed(5);  // ends two frames after the dish met the mouth
    t.sim.wait(1.8 - 3 * scene_test::kFrame);
    EXPECT_FLOAT_EQ(health_value, 80);
    t.sim.frames(1);
    EXPECT_FLOAT_EQ(health_value, 100);
    const double full = now();
    t.sim.frames(1);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_FALSE(menuOf(n).isEnabled());
        EXPECT_EQ(thumbnail(n).opacity(), 150);
    }
    EXPECT_FALSE(arrow().isVisible());
    EXPECT_TRUE(waitUntil([&] { return played("Burp.m4a") == 1; }, 2));
    EXPECT_NEAR(playedAt("Burp.m4a") - full, 1.2, 0.04);
    EXPECT_TRUE(waitUntil([&] { return sceneName() == "ChooseActivityView"; }, 3));
    EXPECT_NEAR(now() - full, 3.2, 0.05);
    EXPECT_FLOAT_EQ(health_value, 100);
}

TEST_F(Feeding, FromEightyFiveOneDishFillsTheBarWithoutPassingAHundred) {
    enter(85);
    eat(12);
    EXPECT_FLOAT_EQ(health_value, 100);
    t.sim.wait(0.3);
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 100);
}

TEST_F(Feeding, EnteredAboveNinetyItShowsTheHealthDimsAtOnceAndLeavesAfterThreePointTwoSeconds) {
    start(&FoodView::scene, 95);
    const double entered = now();
    EXPECT_FLOAT_EQ(barPercentage("health_bg_bar.png"), 95);
    EXPECT_FLOAT_EQ(health_value, 95);
    EXPECT_FALSE(arrow().isVisible());
    for (int n = 1; n <= 12; ++n) {
        EXPECT_FALSE(menuOf(n).isEnabled());
        EXPECT_EQ(thumbnail(n).opacity(), 150);
    }
    t.sim.wait(1.0);
    t.sim.tap(slotOf(1));
    EXPECT_EQ(played("broccolli.m4a"), 0);
    EXPECT_TRUE(waitUntil([&] { return sceneName() == "ChooseActivityView"; }, 3));
    EXPECT_NEAR(now() - entered, 3.2, 0.05);
    EXPECT_EQ(played("Burp.m4a"), 1);
}

TEST_F(Feeding, TheBackKeyLeavesMidBiteAtOnceSilentlyAndGivesNothing) {
    enter(40);
    feed(3);
    t.sim.wait(1.0);
    t->events().clear();
    t.sim.back();
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_FLOAT_EQ(health_value, 40);
    for (const std::string& s : sounds())
        EXPECT_NE(s, "Level Complete_Heart_partical.m4a");
    EXPECT_TRUE(t->events().ofKind("sound-stop").empty());
    t.sim.wait(3);
    EXPECT_FLOAT_EQ(health_value, 40);
}

TEST_F(Feeding, EveryTouchLetsGoOfUnshownTexturesAndTouchUpWritesThePoint) {
    enter(0);
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.down({500, 500}); }));
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.move({510, 510}); }));
    EXPECT_TRUE(touchDropsUnshownTexture([&] { t.sim.up({520, 520}); }));
    EXPECT_EQ(logs().back(), " X : 520 Y : 520");
}

}  // namespace
}  // namespace tumblekin
