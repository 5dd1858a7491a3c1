// The dress-up scene: the character in its default outfit, the four strips of which only the
// goggles show, the category buttons, wearing, swapping and taking off each kind of item with
// its sounds and sparkles, the faces, the blinking eyes, the compliments, the ways out, and no
// gauge changes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "Classes/care/dressup_view.h"
#include "Classes/shell/game_state.h"
#include "engine/nodes/particle_system.h"
#include "tests/game/scene_fixture.h"
#include "tests/game/test_menus_support.h"

namespace tumblekin {
namespace {

using scene_test::Lines;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Which of these eight is spoken can vary, so the tests check membership in this set instead of
// naming one. The strings must match the sound names in the event stream character for character,
// double underscores and odd spellings included.
const std::set<std::string> kCompliments = {"Looking Great_camera.m4a",
                                            "Wow look at yourself__camera.m4a",
                                            "You look amazing__camera.m4a",
                                            "Superb.m4a",
                                            "Great 2.m4a",
                                            "Sweet.m4a",
                                            "Excelent.m4a",
                                            "Awesome.m4a"};

// The pattern must hold exactly one %d, because n is the one argument passed:
// "dressup_hair_%d.png" with 3 gives "dressup_hair_3.png". A result longer than 95 characters
// would be cut short by snprintf, and the image lookup would then search for the wrong name.
std::string numbered(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// GoogleTest builds a new fixture object for each test, so each one gets its own engine with seed
// 1, and start() resets the game variables. No test here inherits clothes, events or random picks
// from another.
class Dressup : public ::testing::Test, public scene_test::SceneFixture {
  protected:
    // Health 40 and energy 25 differ from each other and from start()'s defaults, so
    // DressingChangesNoGauge can tell an untouched gauge from a reset one. The fatal assertion
    // keeps the test body from running when the layer is not a DressupView, so the bodies can use
    // view without checking it.
    void SetUp() override {
        start(&DressupView::scene, 40, 25);
        view = dynamic_cast<DressupView*>(&layer());
        ASSERT_NE(view, nullptr);
    }
    // Lets the strips slide into view.
    void settle() {
        // Two simulated seconds take the strips from y 768 to their resting place, and the
        // thumbnails can then be found and tapped. Clearing comes after the wait so that whatever
        // was recorded during the slide does not count in a test's exact lists of sounds and logs.
        t.sim.wait(2.0);
        t->events().clear();
    }
    // The character's picture whose name starts with the prefix ("dressup_hair_").
    engine::Sprite* characterPart(const std::string& prefix) {
        // The prefix alone is not enough: "dressup_hair_" also begins "dressup_hair_thumb_1.png".
        // Requiring a parent of class "Layer" narrows the match to the character's own pictures.
        // The walk visits every node, but the first match is kept; the result is null when nothing
        // matches.
        engine::Sprite* found = nullptr;
        scene_test::walk(layer(), [&](engine::Node& n) {
            auto* s = dynamic_cast<engine::Sprite*>(&n);
            if (!found && s && s->parent()->className() == "Layer" &&
                s->imageName().starts_with(prefix))
                found = s;
        });
        return found;
    }
    // The room's bubbles are also a particle system directly under this layer, so the z order is
    // what tells a sparkle burst from the background. The result grows with each item put on and
    // shrinks as finished bursts are removed.
    std::vector<engine::ParticleSystem*> bursts() {
        std::vector<engine::ParticleSystem*> out;
        for (engine::Node* n : layer().children()) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(n);
            if (p && p->zOrder() == DressupView::kBurstZ)
                out.push_back(p);
        }
        return out;
    }
    std::string shownStrip() { return shownText("strip"); }
    // Taps an item of the strip shown by its thumbnail; false when it is not on the screen.
    bool tapItem(const std::string& thumbnail) { return t.sim.tapImage(thumbnail); }

    // A plain pointer into the running scene, set again by SetUp for each test. The fixture does
    // not own it, and after a scene switch it still points at the view that was left.
    DressupView* view = nullptr;
};

// ---- building ----

TEST_F(Dressup, TellsTheHostItsNameAndAsksForOneFullScreenAdvertisement) {
    Lines methods;
    // start() has already taken these events out of the stream, so they have to be read from
    // entryEvents; asking the stream itself would miss the calls made on entry.
    for (const engine::Event& e : entryEvents) {
        if (e.kind == "host")
            methods.push_back(e.text("method"));
    }
    EXPECT_THAT(methods, ElementsAre("mainScreenFalse", "sendScreen", "showInterstitialAd"));
}

TEST_F(Dressup, TheCharacterStandsInHair1Pants1AndShirt1WithoutGoggles) {
    struct Part {
        const char* image;
        engine::Vec2 at;
    };
    // The rows are in drawing order, and the size check below means that a picture added to the
    // character needs a row here at its place. The goggles are part of the character from the
    // start but stand at (10000, 100000), far outside the 1024 by 768 screen. Goggles taken off
    // later go to (10000, 10000) instead.
    const Part kParts[] = {
        {"dressup_body_shadow.png", {516, 294}},   {"dressup_face_shadow.png", {515, 591}},
        {"dressup_body.png", {512, 296}},          {"dressup_face_happy.png", {512, 589}},
        {"dressup_eye_anim_1.png", {512, 589}},    {"dressup_hair_1.png", {513, 624}},
        {"dressup_pent_1.png", {512, 207}},        {"dressup_shirt_1.png", {512, 414}},
        {"dressup_gogles_1.png", {10000, 100000}},
    };
    engine::Node* character = sprite("dressup_body.png")->parent();
    ASSERT_EQ(character->children().size(), std::size(kParts));
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        auto* part = dynamic_cast<engine::Sprite*>(character->children()[i]);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->imageName(), kParts[i].image) << "drawn in this order";
        EXPECT_EQ(part->position(), kParts[i].at) << kParts[i].image;
        EXPECT_FLOAT_EQ(part->scaleX(), 1);
    }
    EXPECT_EQ(character->contentSize(), (engine::Size{1024, 768}));
    // The number is 0 although hair 1 is drawn, because it records a choice by the player and not
    // the picture. That is why the first tap on thumbnail 1 counts as putting it on, as
    // TheFirstTapOnTheDefaultItemPutsItOnAgain checks.
    EXPECT_EQ(shown("goggles"), 0);
    EXPECT_EQ(shown("hair"), 0) << "the worn tags start at 0";
}

TEST_F(Dressup, TheRoomStandsBehindTheCharacterInItsOrder) {
    // The indexes below follow the drawing order: background 0, bubbles 1, character 2, green
    // panel 3, pink panel 4. Adding a child to the layer before any of these shifts the indexes
    // after it.
    const auto& children = layer().children();
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(children[0])->imageName(), "main_bg.png");
    auto* bubbles = dynamic_cast<engine::ParticleSystem*>(children[1]);
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->fileName(), "Dressup_bg_Partical.plist");
    EXPECT_EQ(bubbles->position(), (engine::Vec2{512, 384}));
    EXPECT_EQ(children[2], sprite("dressup_body.png")->parent());
    auto* green = dynamic_cast<engine::Sprite*>(children[3]);
    EXPECT_EQ(green->imageName(), "dressup_green_panel.png");
    EXPECT_EQ(green->position(), (engine::Vec2{944, 365}));
    EXPECT_FLOAT_EQ(green->scaleY(), 1.2f);
    auto* pink = dynamic_cast<engine::Sprite*>(children[4]);
    EXPECT_EQ(pink->imageName(), "dressup_pink_panel.png");
    EXPECT_EQ(pink->position(), (engine::Vec2{81, 350}));
}

// Item n carries the tag firstTag + n - 1, so goggles 3 is 201 + 2 = 203, and the hundreds tell
// the garments apart. The gap is the space in points between neighbouring thumbnails.
struct StripCase {
    Garment garment;
    const char* thumbnail;
    int items;
    int firstTag;
    int gap;
};

const StripCase kStripCases[] = {
    {Garment::Goggles, "dressup_gogles_thumb_%d.png", 15, 201, 120},
    {Garment::Hair, "dressup_hair_thumb_%d.png", 15, 301, 130},
    {Garment::Pants, "dressup_pent_thumb_%d.png", 15, 401, 130},
    {Garment::Shirt, "dressup_shirt_thumb_%d.png", 17, 501, 130},
};

TEST_F(Dressup, FourStripsSlideInOnlyTheGogglesShowAndTakeTouches) {
    // This first pass must come before any wait, while the menus are still at y 768. The expected
    // half length is half of all gaps plus all thumbnails: for the goggles (120 * 15 + 15 * 100) /
    // 2 = 1650, for the shirts (130 * 17 + 17 * 100) / 2 = 1955.
    for (const StripCase& c : kStripCases) {
        PymScroll* strip = view->strip(c.garment);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->zOrder(), 15);
        EXPECT_EQ(strip->fetchCount(), c.items);
        // 100-point thumbnails: the half length tells the gap.
        EXPECT_FLOAT_EQ(strip->halfLength(), (c.gap * c.items + c.items * 100.0f) / 2);
        EXPECT_EQ(strip->menu()->position(), (engine::Vec2{940, 768}));
        const auto& items = strip->menu()->children();
        for (int n = 1; n <= c.items; ++n) {
            auto* item =
                dynamic_cast<engine::MenuItemImage*>(items[static_cast<std::size_t>(n - 1)]);
            EXPECT_EQ(item->tag(), c.firstTag + n - 1);
            EXPECT_EQ(item->normalImage()->imageName(), numbered(c.thumbnail, n));
        }
        const bool goggles = c.garment == Garment::Goggles;
        // Visibility and touch registration are checked apart because the four menus share one
        // position. A strip that was hidden but still registered could take a touch meant for the
        // one on show.
        EXPECT_EQ(strip->menu()->isVisible(), goggles);
        EXPECT_EQ(t->touches().hasTargeted(strip->menu()), goggles);
    }
    t.sim.wait(2.0);
    // Each strip rests at 768 minus its own half length, so the resting heights differ with the
    // number of items and the gap: the goggles end at 768 - 1650 = -882 and the shirts at 768 -
    // 1955 = -1187.
    for (const StripCase& c : kStripCases) {
        PymScroll* strip = view->strip(c.garment);
        EXPECT_EQ(strip->menu()->position(), (engine::Vec2{940, 768 - strip->halfLength()}))
            << "the hidden strips slide in too";
    }
}

// ---- the category buttons ----

struct CategoryCase {
    Garment garment;
    const char* button;
    engine::Vec2 at;
    int tag;
    const char* firstThumb;
    const char* name;
};

// Later tests pick rows by index (0 goggles, 1 hair, 3 shirt), so the order must stay as it is.
// The point in each row is both the expected position of the button's parent and the place the
// tests tap, and the last field is the text the scene shows for the open strip.
const CategoryCase kCategories[] = {
    {Garment::Goggles,
     "dressup_gogles_btn.png",
     {82, 509},
     101,
     "dressup_gogles_thumb_1.png",
     "goggles"},
    {Garment::Hair, "dressup_hair_btn.png", {81, 410}, 102, "dressup_hair_thumb_1.png", "hair"},
    {Garment::Pants, "dressup_pent_btn.png", {81, 298}, 103, "dressup_pent_thumb_1.png", "pants"},
    {Garment::Shirt,
     "dressup_tshirt_btn.png",
     {83, 186},
     104,
     "dressup_shirt_thumb_1.png",
     "shirt"},
};

TEST_F(Dressup, ACategoryButtonShowsItsStripAloneWithAClickAndAPulse) {
    settle();
    for (const CategoryCase& c : kCategories) {
        engine::MenuItem* button = menus_test::buttonShowing(t, c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parent()->position(), c.at);
        EXPECT_EQ(button->tag(), c.tag);
        // The stream is emptied for each button so that the exact one-element lists below hold
        // this tap's click and log line and nothing from the previous pass.
        t->events().clear();
        t.sim.tap(c.at);
        EXPECT_THAT(sounds(), ElementsAre("Play area Button.m4a"));
        EXPECT_THAT(logs(), ElementsAre("Menu_Temp : " + std::to_string(c.tag)));
        EXPECT_EQ(shownStrip(), c.name);
        // All four strips are checked after each tap, so a strip left open from the previous pass
        // fails here. The first pass taps the goggles button while the goggles are already on
        // show, which must leave them visible and registered.
        for (const CategoryCase& other : kCategories) {
            PymScroll* strip = view->strip(other.garment);
            const bool same = other.garment == c.garment;
            EXPECT_EQ(strip->menu()->isVisible(), same) << c.name << " / " << other.name;
            EXPECT_EQ(t->touches().hasTargeted(strip->menu()), same) << c.name;
        }
        // Swells past 1.2 with back-out easing and settles back on 1.
        float largest = 0;
        // Twenty frames are a third of a second, and the whole pulse must fit in them: the largest
        // scale seen proves the swell, and the scale after the last frame must be back on 1.
        for (int frame = 0; frame < 20; ++frame) {
            t.sim.frames(1);
            largest = std::max(largest, button->scaleX());
        }
        EXPECT_GT(largest, 1.2f);
        EXPECT_FLOAT_EQ(button->scaleX(), 1);
    }
}

TEST_F(Dressup, EachStripKeepsItsScrollPositionAcrossSwitches) {
    settle();
    PymScroll* goggles = view->strip(Garment::Goggles);
    const float rested = goggles->menu()->position().y;
    // The finger goes from y 300 to 400, which scrolls the strip by 100 points. The last move
    // repeats the same point, so the finger is at rest when it lifts, and the position checked
    // right after must still hold half a second later.
    t.sim.down({940, 300});
    t.sim.move({940, 350});
    t.sim.move({940, 400});
    t.sim.move({940, 400});
    t.sim.up({940, 400});
    ASSERT_EQ(goggles->menu()->position().y, rested + 100);
    t.sim.tap(kCategories[1].at);
    t.sim.tap(kCategories[3].at);
    t.sim.tap(kCategories[0].at);
    t.sim.tap(kCategories[0].at);  // the strip shown, again: hidden and shown, still in place
    t.sim.wait(0.5);
    EXPECT_EQ(goggles->menu()->position().y, rested + 100);
    // The drag belongs to the goggles alone: the hair strip, opened and closed in between, still
    // rests at 768 minus its half length.
    EXPECT_EQ(view->strip(Garment::Hair)->menu()->position().y,
              768 - view->strip(Garment::Hair)->halfLength());
}

TEST_F(Dressup, AHiddenStripsItemsNeverRespond) {
    settle();
    // All four strips stand on the same spot: a tap there reaches only the goggles shown.
    ASSERT_TRUE(tapItem("dressup_gogles_thumb_2.png"));
    EXPECT_EQ(shown("goggles"), 2);
    EXPECT_EQ(shown("hair"), 0);
    EXPECT_EQ(shown("shirt"), 0);
    EXPECT_EQ(shown("pants"), 0);
}

// A finger holding an item while another taps the category button: the item's touch is gone
// for the strip, and its items answer the next tap.
TEST_F(Dressup, AnItemHeldWhileItsCategoryButtonIsTappedLeavesTheStripAnswering) {
    settle();
    const std::optional<engine::Vec2> item = t.sim.imageCentre("dressup_gogles_thumb_2.png");
    ASSERT_TRUE(item.has_value());
    const engine::Vec2 gogglesButton{82, 509};
    // The second argument tells the fingers apart: finger 0 holds the item while finger 1 taps the
    // button. Finger 0 must lift after the button's tap has ended, since the test is about a
    // release that reaches a strip hidden and shown again in the meantime. The frames between the
    // steps give the scene time to act on each one.
    t.sim.down(*item, 0);
    t.sim.frames(1);
    t.sim.down(gogglesButton, 1);
    t.sim.frames(1);
    t.sim.up(gogglesButton, 1);
    t.sim.frames(1);
    t.sim.up(*item, 0);
    t.sim.frames(1);
    EXPECT_EQ(shown("goggles"), 0) << "the item held across the switch is not put on";
    ASSERT_TRUE(tapItem("dressup_gogles_thumb_3.png"));
    EXPECT_EQ(shown("goggles"), 3);
}

// ---- wearing ----

struct WearCase {
    // The thumbnail and worn fields are patterns for numbered(). The point is where the item sits
    // on the character and also where its sparkles must appear. The name does double duty as the
    // key given to shown() and as the suffix of the generated test name.
    Garment garment;
    engine::Vec2 categoryButton;
    const char* thumbnail;
    const char* worn;
    engine::Vec2 at;
    const char* particles;
    const char* logName;
    const char* firstVoice;  // nullptr: a compliment before the click
    bool takesOff;
    const char* name;
    friend void PrintTo(const WearCase& c, std::ostream* out) { *out << c.name; }
};

class DressupWearing : public Dressup, public ::testing::WithParamInterface<WearCase> {
  protected:
    // The goggles strip is open from the start, so the goggles case needs no category tap. The
    // stream is cleared last because that tap leaves a click and a "Menu_Temp" line, which would
    // spoil the exact lists in the tests.
    void SetUp() override {
        Dressup::SetUp();
        settle();
        if (GetParam().garment != Garment::Goggles)
            t.sim.tap(GetParam().categoryButton);
        t->events().clear();
    }
    std::string thumb(int n) { return numbered(GetParam().thumbnail, n); }
    std::int64_t wornNumber() { return shown(GetParam().name); }
};

TEST_P(DressupWearing, TheFirstChoicePutsItOnWithItsVoiceAndSparklesWhereItIsWorn) {
    const WearCase& c = GetParam();
    // Item 3 is used because the character already wears pictures of item 1 for hair, pants and
    // shirt; finding picture 3 proves that the tap changed something.
    ASSERT_TRUE(tapItem(thumb(3)));
    if (c.firstVoice != nullptr) {
        EXPECT_THAT(sounds(), ElementsAre("Play area Button.m4a", c.firstVoice));
    } else {
        // The shirt has no fixed voice, and its order is reversed: the compliment comes first and
        // the click second, while the other garments click before they speak.
        const Lines heard = sounds();
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_TRUE(kCompliments.contains(heard[0])) << heard[0];
        EXPECT_EQ(heard[1], "Play area Button.m4a");
    }
    // The logged number is the item's tag, rebuilt from the enum value: hair gives 100 * (1 + 2) +
    // 3 = 303. This needs the Garment values to run 0 to 3 in the order goggles, hair, pants,
    // shirt, in step with the first tags 201, 301, 401 and 501.
    EXPECT_THAT(logs(), ElementsAre(std::string(c.logName) + " : " +
                                    std::to_string(100 * (static_cast<int>(c.garment) + 2) + 3)));
    engine::Sprite* part = sprite(numbered(c.worn, 3));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->position(), c.at);
    EXPECT_EQ(wornNumber(), 3);
    const auto sparkles = bursts();
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->fileName(), c.particles);
    EXPECT_EQ(sparkles[0]->position(), c.at);

    // A second choice: the button sound alone, the new item in place of the old.
    t->events().clear();
    ASSERT_TRUE(tapItem(thumb(2)));
    EXPECT_THAT(sounds(), ElementsAre("Play area Button.m4a"));
    EXPECT_EQ(sprite(numbered(c.worn, 3)), nullptr);
    // Comparing with the earlier pointer shows that the sprite was given another image, not
    // replaced by a new one, so a pointer to a worn picture stays good across swaps.
    EXPECT_EQ(sprite(numbered(c.worn, 2)), part) << "the same picture, changed in place";
    EXPECT_EQ(part->position(), c.at);
    EXPECT_EQ(bursts().size(), 2u);
}

TEST_P(DressupWearing, ASecondTapOnTheItemWornTakesItOffSilentlyExceptThePants) {
    const WearCase& c = GetParam();
    ASSERT_TRUE(tapItem(thumb(3)));
    // The sprite is fetched while it still shows item 3 and is kept through the taps, because
    // taking an item off moves this same sprite away from the character.
    engine::Sprite* part = sprite(numbered(c.worn, 3));
    t->events().clear();
    ASSERT_TRUE(tapItem(thumb(3)));
    if (c.takesOff) {
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_EQ(part->position(), (engine::Vec2{10000, 10000}));
        EXPECT_EQ(wornNumber(), 0);
        // The one burst left is from putting the item on; taking it off adds none. For the pants,
        // the same second tap counts as wearing them again, so the else branch expects a click and
        // a second burst.
        EXPECT_EQ(bursts().size(), 1u);
        // Tapped once more, it goes back on.
        ASSERT_TRUE(tapItem(thumb(3)));
        EXPECT_EQ(part->position(), c.at);
    } else {
        EXPECT_THAT(sounds(), ElementsAre("Play area Button.m4a"));
        EXPECT_EQ(part->position(), c.at);
        EXPECT_EQ(wornNumber(), 3);
        EXPECT_EQ(bursts().size(), 2u) << "the pants burst again";
    }
    EXPECT_THAT(logs().front(), ::testing::StartsWith(c.logName));
}

TEST_P(DressupWearing, TheFirstTapOnTheDefaultItemPutsItOnAgain) {
    const WearCase& c = GetParam();
    ASSERT_TRUE(tapItem(thumb(1)));
    EXPECT_EQ(wornNumber(), 1);
    EXPECT_EQ(bursts().size(), 1u);
    engine::Sprite* part = sprite(numbered(c.worn, 1));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->position(), c.at);
    // By now the worn number is 1, so this second tap on the same thumbnail takes the item off,
    // except for the pants, which stay in place.
    ASSERT_TRUE(tapItem(thumb(1)));
    EXPECT_EQ(part->position(), (c.takesOff ? engine::Vec2{10000, 10000} : c.at));
}

// The last argument names each test after the row's garment, and GoogleTest needs those names to
// be unique and free of spaces. The shirt row's nullptr selects the compliment branch, and the
// pants row is the one that cannot be taken off.
INSTANTIATE_TEST_SUITE_P(Care, DressupWearing,
                         ::testing::Values(WearCase{Garment::Goggles,
                                                    {82, 509},
                                                    "dressup_gogles_thumb_%d.png",
                                                    "dressup_gogles_%d.png",
                                                    {512, 594},
                                                    "DressUp_Shoes_Change.plist",
                                                    "Gogles_Temp",
                                                    "What Spects you wanna choose.m4a",
                                                    true,
                                                    "goggles"},
                                           WearCase{Garment::Hair,
                                                    {81, 410},
                                                    "dressup_hair_thumb_%d.png",
                                                    "dressup_hair_%d.png",
                                                    {513, 624},
                                                    "DressUp_Cap_Change.plist",
                                                    "Hair_Temp",
                                                    "Great hair style.m4a",
                                                    true,
                                                    "hair"},
                                           WearCase{Garment::Pants,
                                                    {81, 298},
                                                    "dressup_pent_thumb_%d.png",
                                                    "dressup_pent_%d.png",
                                                    {512, 207},
                                                    "DressUp_Shirts_Change.plist",
                                                    "Pent_Temp",
                                                    "Shorts.m4a",
                                                    false,
                                                    "pants"},
                                           WearCase{Garment::Shirt,
                                                    {83, 186},
                                                    "dressup_shirt_thumb_%d.png",
                                                    "dressup_shirt_%d.png",
                                                    {512, 414},
                                                    "DressUp_Shirts_Change.plist",
                                                    "Shirt_Temp",
                                                    nullptr,
                                                    true,
                                                    "shirt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dressup, EachCategorysVoiceComesOnlyWithItsOwnFirstChoice) {
    settle();
    ASSERT_TRUE(tapItem("dressup_gogles_thumb_2.png"));
    t.sim.tap(kCategories[1].at);
    // The stream is cleared after the category tap, because that tap makes the same "Play area
    // Button.m4a" click and would add a second one to the list.
    t->events().clear();
    ASSERT_TRUE(tapItem("dressup_hair_thumb_2.png"));
    EXPECT_THAT(sounds(), ElementsAre("Play area Button.m4a", "Great hair style.m4a"));
    t.sim.tap(kCategories[0].at);
    t->events().clear();
    ASSERT_TRUE(tapItem("dressup_gogles_thumb_3.png"));
    EXPECT_THAT(sounds(), ElementsAre("Play area Button.m4a"));
}

TEST_F(Dressup, FinishedSparklesAreTakenAway) {
    settle();
    // The taps alternate between items 3 and 2, so each one is a change of goggles and adds a
    // burst. Tapping the same item twice running would take it off without sparkles, and ten taps
    // would no longer give ten bursts.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(tapItem(i % 2 ? "dressup_gogles_thumb_2.png" : "dressup_gogles_thumb_3.png"));
    }
    EXPECT_EQ(bursts().size(), 10u);
    t.sim.wait(5);
    EXPECT_THAT(bursts(), IsEmpty());
}

TEST_F(Dressup, AVerticalDragOnTheStripPutsOnTheItemItBeganOn) {
    settle();
    const engine::Vec2 second = *t.sim.imageCentre("dressup_gogles_thumb_2.png");
    // The finger drifts 3 points sideways while it travels 80 up, and the item still goes on; 5
    // points sideways in the second half is enough to refuse it. The third thumbnail is looked up
    // after the first drag, because a vertical drag can scroll the strip.
    t.sim.down(second);
    t.sim.move(second + engine::Vec2{2, 40});
    t.sim.move(second + engine::Vec2{3, 80});
    t.sim.up(second + engine::Vec2{3, 80});
    EXPECT_EQ(shown("goggles"), 2);
    // Sideways by 5 points, nothing is put on.
    const engine::Vec2 third = *t.sim.imageCentre("dressup_gogles_thumb_3.png");
    t.sim.down(third);
    t.sim.move(third + engine::Vec2{5, 0});
    t.sim.up(third + engine::Vec2{5, 0});
    EXPECT_EQ(shown("goggles"), 2);
}

// ---- the face, the eyes and the voices ----

TEST_F(Dressup, TheFaceChangesEveryFiveSecondsAndComesBackToNormalAfterHalfASecond) {
    engine::Sprite* face = sprite("dressup_face_happy.png");
    ASSERT_NE(face, nullptr);
    std::set<std::string> seen;
    // This local helper hides the fixture's waitUntil: it takes a point on the director's clock,
    // not a condition. Working from absolute times keeps rounding to whole frames from adding up
    // over twelve cycles, the last check being at 60.55 s. The 0.05 s margins are three frames.
    auto waitUntil = [&](double time) { t.sim.wait(time - now()); };
    waitUntil(4.95);
    EXPECT_EQ(face->imageName(), "dressup_face_happy.png");
    for (int cycle = 1; cycle <= 12; ++cycle) {
        waitUntil(5.0 * cycle + 0.05);
        const std::string picked = face->imageName();
        seen.insert(picked);
        waitUntil(5.0 * cycle + 0.45);
        EXPECT_EQ(face->imageName(), picked) << "held for half a second";
        waitUntil(5.0 * cycle + 0.55);
        EXPECT_EQ(face->imageName(), "dressup_face_normal.png") << "cycle " << cycle;
    }
    // A pick may repeat or be the normal face itself, so the number of different faces depends on
    // the random sequence. The fixture's fixed seed makes the twelve picks the same on each run;
    // another seed could give fewer than three.
    EXPECT_GE(seen.size(), 3u) << "happy, normal, sad and worried all come up";
    for (const std::string& f : seen)
        EXPECT_TRUE(f == "dressup_face_happy.png" || f == "dressup_face_normal.png" ||
                    f == "dressup_face_sad.png" || f == "dressup_face_woried.png")
            << f;
}

TEST_F(Dressup, TheEyesBlinkEveryTwoAndAHalfSeconds) {
    engine::Sprite* eyes = characterPart("dressup_eye_anim_");
    ASSERT_NE(eyes, nullptr);
    Lines frames;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        // A picture is recorded when it differs from the last one, so the list holds the order of
        // the frames and not how long each was held. One resting picture plus two blinks of eight
        // changes makes 17 entries.
        t.sim.frames(1);
        if (frames.empty() || frames.back() != eyes->imageName())
            frames.push_back(eyes->imageName());
    }
    // Two blinks in 6 s (at 2.5 s and at 5.36 s), each closing to frame 5 and opening again.
    const Lines blink = {"dressup_eye_anim_2.png", "dressup_eye_anim_3.png",
                         "dressup_eye_anim_4.png", "dressup_eye_anim_5.png",
                         "dressup_eye_anim_4.png", "dressup_eye_anim_3.png",
                         "dressup_eye_anim_2.png", "dressup_eye_anim_1.png"};
    Lines expected = {"dressup_eye_anim_1.png"};
    for (int i = 0; i < 2; ++i)
        expected.insert(expected.end(), blink.begin(), blink.end());
    EXPECT_EQ(frames, expected);
}

TEST_F(Dressup, ComplimentsStartSevenSecondsAfterTheFirstChoiceAndRepeatEverySevenSeconds) {
    settle();
    t.sim.wait(20);
    EXPECT_THAT(sounds(), IsEmpty()) << "nothing is said before the first choice";
    ASSERT_TRUE(tapItem("dressup_gogles_thumb_2.png"));
    const double chosen = now();
    t->events().clear();
    t.sim.wait(30);
    std::vector<double> at;
    for (const engine::Event& e : t->events().ofKind("sound")) {
        EXPECT_TRUE(kCompliments.contains(e.text("name"))) << e.text("name");
        at.push_back(e.time);
    }
    // The first compliment comes 7 to 8 s after the choice and the rest 7 s apart. The fourth is
    // then due by 8 + 21 = 29 s and the fifth no sooner than 7 + 28 = 35 s, so a 30 s window holds
    // exactly four.
    ASSERT_EQ(at.size(), 4u);
    EXPECT_GE(at[0] - chosen, 7.0);
    EXPECT_LE(at[0] - chosen, 8.0 + 1e-6);
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 7.0, 1e-6);
}

// ---- the ways out ----

TEST_F(Dressup, TheMenuButtonAt790LeavesForTheActivityChooser) {
    settle();
    EXPECT_EQ(view->chrome().menuButton().menu->position(), (engine::Vec2{790, 635}));
    t.sim.tap({790, 635});
    // The frame lets the scene switch take effect before the name is read. sceneName() asks the
    // director for the running scene, so it does not depend on view.
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
    EXPECT_THAT(sounds(), ::testing::Contains("other button.mp3"));
}

TEST_F(Dressup, TheBackKeyLeavesAtOnceEvenWhileTheStripsSlideIn) {
    // 1.5 s is short of the 2 s that settle() allows for the slide, so the key arrives while the
    // strips are still moving.
    t.sim.wait(1.5);
    t.sim.back();
    t.sim.frames(1);
    EXPECT_EQ(sceneName(), "ChooseActivityView");
}

TEST_F(Dressup, DressingChangesNoGauge) {
    settle();
    for (const CategoryCase& c : kCategories) {
        t.sim.tap(c.at);
        ASSERT_TRUE(tapItem(c.firstThumb));
    }
    // Ten more seconds cover the first compliment, due within 8 s of the first choice, and at
    // least one change of face, so the gauges are checked after the timed events as well as after
    // the taps.
    t.sim.wait(10);
    EXPECT_FLOAT_EQ(health_value, 40);
    EXPECT_FLOAT_EQ(energy_value, 25);
    EXPECT_EQ(sprite("health_bg_bar.png"), nullptr);
}

}  // namespace
}  // namespace tumblekin
