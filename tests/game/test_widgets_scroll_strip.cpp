// The scroll strip on its own, as a row and as a column of 100-point buttons: layout, the
// column's slide-in, following the finger, flicks, springing back at both ends, taps against
// drags, locks, hiding and the switches that turn touches and scrolling off.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/widgets/pym_scrollview.h"
#include "engine/nodes/scene.h"
#include "tests/game/shell_events.h"
#include "tests/support/test_engine.h"

namespace tumblekin {

void PrintTo(SlideDirection d, std::ostream* out) {
    *out << (d == SlideDirection::Vertical ? "column" : "row");
}

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr float kButton = 100;
constexpr int kSpacing = 120;
constexpr int kCount = 15;
// (spacing x count + count x button) / 2
constexpr float kHalf = (kSpacing * kCount + kCount * kButton) / 2;  // 1650

class StripFixture {
  protected:
    // A strip of `count` buttons "b_<n>.png" (tags 1..count) in a scene of its own.
    void build(SlideDirection direction, engine::Vec2 origin, int count = kCount,
               int spacing = kSpacing, float lastSize = kButton) {
        direction_ = direction;
        origin_ = origin;
        engine::Menu::Items items;
        for (int n = 1; n <= count; ++n) {
            const std::string image = "b_" + std::to_string(n) + ".png";
            const int size = static_cast<int>(n == count ? lastSize : kButton);
            t.addImage(image, size, size);
            auto button = engine::MenuItemImage::create(
                image, image, [this](engine::MenuItem* item) { pressed.push_back(item->tag()); });
            button->setTag(n);
            buttons.push_back(button.get());
            items.push_back(std::move(button));
        }
        auto scene = engine::Scene::create();
        strip = scene->addChild(PymScroll::create(std::move(items), spacing, origin, direction));
        t->director().runWithScene(std::move(scene));
        t.sim.frames(1);
        if (direction == SlideDirection::Vertical)
            t.sim.wait(2.0);  // slid into view
        t->events().clear();
    }

    bool vertical() const { return direction_ == SlideDirection::Vertical; }
    // A point `a` along the strip and `c` across it from the origin's line.
    engine::Vec2 at(float a, float c = 0) const {
        return vertical() ? engine::Vec2{origin_.x + c, a} : engine::Vec2{a, origin_.y + c};
    }
    float listAt() const {
        const engine::Vec2 p = strip->menu()->position();
        return vertical() ? p.y : p.x;
    }
    // Where the list rests with its first button at the window's start, and its last at the end.
    float start() const { return vertical() ? 768 - kHalf : kHalf; }
    float farEnd() const { return vertical() ? kHalf : 1024 - kHalf; }
    // The sign of a finger movement that brings the later buttons into view.
    float inward() const { return vertical() ? 1.0f : -1.0f; }
    // The centre of button n (1-based) on the canvas.
    engine::Vec2 centreOf(int n) const {
        return engine::Simulator::centreOf(*buttons[static_cast<std::size_t>(n - 1)]);
    }

    // Down at `from`, one move for each step along the strip, up where the finger is.
    engine::Vec2 drag(engine::Vec2 from, const std::vector<float>& steps) {
        t.sim.down(from);
        engine::Vec2 p = from;
        for (float step : steps) {
            (vertical() ? p.y : p.x) += step;
            t.sim.move(p);
        }
        t.sim.up(p);
        return p;
    }
    // The furthest the list goes inward over the next n frames.
    float furthestInwardOver(int frames) {
        float furthest = listAt() * inward();
        for (int i = 0; i < frames; ++i) {
            t.sim.frames(1);
            furthest = std::max(furthest, listAt() * inward());
        }
        return furthest * inward();
    }
    std::vector<std::string> logs() { return shell_test::logLines(*t); }

    testing_support::TestEngine t;
    PymScroll* strip = nullptr;
    std::vector<engine::MenuItemImage*> buttons;
    std::vector<int> pressed;
    SlideDirection direction_ = SlideDirection::Vertical;
    engine::Vec2 origin_;
};

class ScrollStrip : public ::testing::Test, public StripFixture {};

// ---- layout ----

TEST_F(ScrollStrip, AColumnStandsCentredOnItsOriginAndSlidesDownAfterOneSecond) {
    engine::Menu::Items items;
    for (int n = 1; n <= kCount; ++n) {
        t.addImage("b.png", 100, 100);
        items.push_back(engine::MenuItemImage::create("b.png", "b.png", nullptr));
    }
    auto scene = engine::Scene::create();
    strip = scene->addChild(
        PymScroll::create(std::move(items), kSpacing, {940, 62}, SlideDirection::Vertical));
    t->director().runWithScene(std::move(scene));
    EXPECT_FLOAT_EQ(strip->halfLength(), kHalf) << "the half length counts 15 gaps, not 14";
    EXPECT_EQ(strip->menu()->position(), (engine::Vec2{940, 768}));
    t.sim.wait(1.0);
    EXPECT_EQ(strip->menu()->position(), (engine::Vec2{940, 768}));
    t.sim.wait(0.5);
    EXPECT_NEAR(strip->menu()->position().y, 768 - kHalf / 2, 1);
    t.sim.wait(0.5);
    EXPECT_EQ(strip->menu()->position(), (engine::Vec2{940, 768 - kHalf}));
    // The buttons are spaced 120 apart, the first one 60 below the window's top edge.
    const auto& children = strip->menu()->children();
    EXPECT_FLOAT_EQ(engine::Simulator::centreOf(*children.front()).y, 768 - 60 - 50);
    EXPECT_FLOAT_EQ(engine::Simulator::centreOf(*children[1]).y, 768 - 60 - 50 - 220);
    EXPECT_FLOAT_EQ(engine::Simulator::centreOf(*children.front()).x, 940);
    EXPECT_EQ(strip->fetchCount(), kCount);
}

TEST_F(ScrollStrip, ARowStartsAtTheWindowsLeftEdgeAtOnce) {
    build(SlideDirection::Horizontal, {512, 100});
    EXPECT_EQ(strip->menu()->position(), (engine::Vec2{kHalf, 100}));
    EXPECT_FLOAT_EQ(centreOf(1).x, 60 + 50);
    EXPECT_FLOAT_EQ(centreOf(2).x, 60 + 50 + 220);
    EXPECT_FLOAT_EQ(centreOf(1).y, 100);
}

TEST_F(ScrollStrip, EveryButtonCarriesAHiddenLockAndIsLogged) {
    t.addImage("Icon-Small.png", 29, 29);
    engine::Menu::Items items;
    for (int n = 1; n <= 3; ++n) {
        t.addImage("b.png", 80, 60);
        items.push_back(engine::MenuItemImage::create("b.png", "b.png", nullptr));
    }
    std::vector<engine::MenuItem*> raw;
    for (auto& item : items)
        raw.push_back(item.get());
    auto scene = engine::Scene::create();
    scene->addChild(
        PymScroll::create(std::move(items), 10, {100, 300}, SlideDirection::Horizontal));
    t->director().runWithScene(std::move(scene));
    for (engine::MenuItem* button : raw) {
        engine::Node* lock = nullptr;
        for (engine::Node* child : button->children()) {
            auto* image = dynamic_cast<engine::MenuItemImage*>(child);
            if (image && image->normalImage()->imageName() == "Icon-Small.png")
                lock = child;
        }
        ASSERT_NE(lock, nullptr);
        EXPECT_FALSE(lock->isVisible());
        EXPECT_EQ(lock->zOrder(), 10);
        EXPECT_EQ(lock->position(), (engine::Vec2{40, 30}));
    }
    EXPECT_THAT(logs(), ElementsAre("Item 0", "Item 1", "Item 2"));
}

TEST_F(ScrollStrip, TheLastButtonsSizeSetsTheBand) {
    // The last button is 40 wide: the band across the column is 940 +- 20, whatever the others.
    build(SlideDirection::Vertical, {940, 62}, kCount, kSpacing, 40);
    const float before = listAt();
    drag(at(300, 25), {-30, -30});
    EXPECT_EQ(listAt(), before) << "25 across lies outside the band of a 40-point button";
    drag(at(300, 15), {20, 20});
    EXPECT_EQ(listAt(), before + 40);
}

TEST_F(ScrollStrip, RegistersBeforeTheMenuAndSwallowsNothing) {
    build(SlideDirection::Vertical, {940, 62});
    EXPECT_EQ(t->touches().priorityOf(strip), -150);
    EXPECT_EQ(t->touches().priorityOf(strip->menu()), -128);
    // A tap on a button reaches both: the button is pressed and the list springs back.
    strip->menu()->setPosition(940, start() - 10);
    t.sim.tap(centreOf(2));
    EXPECT_THAT(pressed, ElementsAre(2));
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), start());
}

// ---- the finger, flicks and springs, along a row and a column ----

class ScrollStripBothWays : public ::testing::TestWithParam<SlideDirection>, public StripFixture {
  protected:
    void SetUp() override {
        build(GetParam(), GetParam() == SlideDirection::Vertical ? engine::Vec2{940, 62}
                                                                 : engine::Vec2{512, 100});
    }
};

TEST_P(ScrollStripBothWays, ADragCarriesTheListWithTheFinger) {
    const float before = listAt();
    t.sim.down(at(300));
    t.sim.move(at(300 + 30 * inward()));
    EXPECT_EQ(listAt(), before + 30 * inward());
    t.sim.move(at(300 + 30 * inward(), 80));  // out of the band: the list waits
    EXPECT_EQ(listAt(), before + 30 * inward());
    t.sim.move(at(300 + 70 * inward(), 10));  // back in: it catches up with the whole travel
    EXPECT_EQ(listAt(), before + 70 * inward());
    t.sim.move(at(300 + 70 * inward(), 10));  // the finger stops before it lifts
    t.sim.up(at(300 + 70 * inward(), 10));
    t.sim.wait(0.5);
    EXPECT_EQ(listAt(), before + 70 * inward()) << "a slow drag rests where it was left";
}

TEST_P(ScrollStripBothWays, ADragThatBeganOutsideTheBandMovesNothing) {
    const float before = listAt();
    drag(at(300, 70), {0});
    t.sim.down(at(300, 70));
    t.sim.move(at(300, 10));
    t.sim.move(at(300 + 40 * inward(), 10));
    t.sim.up(at(300 + 40 * inward(), 10));
    t.sim.wait(0.5);
    EXPECT_EQ(listAt(), before);
}

// A second finger, anywhere, is not the one the strip follows: it neither moves the list, nor
// ends the drag of the finger that began in the band, nor moves where that one started.
TEST_P(ScrollStripBothWays, OnlyTheFingerThatBeganInTheBandMovesTheList) {
    const float before = listAt();
    const engine::Vec2 elsewhere{500, 160};  // outside both the row's and the column's band
    t.sim.down(at(300), 0);
    t.sim.down(elsewhere, 1);
    t.sim.move(at(300 + 2 * inward()), 0);
    EXPECT_EQ(listAt(), before + 2 * inward());
    t.sim.move(elsewhere + engine::Vec2{40, 40}, 1);
    EXPECT_EQ(listAt(), before + 2 * inward());
    t.sim.up(elsewhere + engine::Vec2{40, 40}, 1);
    t.sim.move(at(300 + 32 * inward()), 0);
    EXPECT_EQ(listAt(), before + 32 * inward());
    t.sim.move(at(300 + 32 * inward()), 0);
    t.sim.up(at(300 + 32 * inward()), 0);
    t.sim.wait(0.5);
    EXPECT_EQ(listAt(), before + 32 * inward());
}

// A cancelled drag, or one whose finger comes down again without having come up, leaves the
// strip ready to follow the next finger in its band.
TEST_P(ScrollStripBothWays, ADragCancelledOrLostLeavesTheStripFollowingTheNextFinger) {
    const float before = listAt();
    t.sim.down(at(300));
    t.sim.move(at(300 + 20 * inward()));
    t.sim.cancel();
    t.sim.down(at(400));
    t.sim.move(at(400 + 10 * inward()));
    EXPECT_EQ(listAt(), before + 30 * inward());
    t.sim.down(at(200));  // the same id again: the last touch was lost
    t.sim.move(at(200 + 10 * inward()));
    EXPECT_EQ(listAt(), before + 40 * inward());
}

struct FlickCase {
    float lastStep;
    float acrossAtEnd;
    bool carriesOn;
};

class ScrollStripFlicks : public ::testing::TestWithParam<std::tuple<SlideDirection, FlickCase>>,
                          public StripFixture {
  protected:
    void SetUp() override {
        const SlideDirection d = std::get<0>(GetParam());
        build(d, d == SlideDirection::Vertical ? engine::Vec2{940, 62} : engine::Vec2{512, 100});
    }
};

TEST_P(ScrollStripFlicks, ALastStepOverTenCarriesTheListThreeStepsOnWithAnOvershoot) {
    const FlickCase& c = std::get<1>(GetParam());
    t.sim.down(at(300));
    t.sim.move(at(300 + 6 * inward()));
    t.sim.move(at(300 + (6 + c.lastStep) * inward()));
    const float released = listAt();
    t.sim.up(at(300 + (6 + c.lastStep) * inward(), c.acrossAtEnd));
    const float furthest = furthestInwardOver(12);
    if (c.carriesOn) {
        const float target = released + 3 * c.lastStep * inward();
        EXPECT_GT(furthest * inward(), target * inward() + 1) << "back-out overshoots";
        EXPECT_FLOAT_EQ(listAt(), target);
    } else {
        EXPECT_EQ(furthest, released);
        EXPECT_EQ(listAt(), released);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, ScrollStripFlicks,
    ::testing::Combine(
        ::testing::Values(SlideDirection::Vertical, SlideDirection::Horizontal),
        ::testing::Values(FlickCase{11, 0, true}, FlickCase{30, 90, true}, FlickCase{10, 0, false},
                          // the end lies outside the wide band (twice the button's size)
                          FlickCase{30, 101, false})),
    [](const auto& info) {
        const FlickCase& c = std::get<1>(info.param);
        return std::string(std::get<0>(info.param) == SlideDirection::Vertical ? "Column" : "Row") +
               "Step" + std::to_string(static_cast<int>(c.lastStep)) + "EndsAcross" +
               std::to_string(static_cast<int>(c.acrossAtEnd));
    });

TEST_P(ScrollStripBothWays, PulledPastTheFirstButtonItSpringsBackInATenthOfASecond) {
    drag(at(300), {-20 * inward(), -20 * inward()});
    EXPECT_EQ(listAt(), start() - 40 * inward());
    t.sim.frames(3);
    EXPECT_NE(listAt(), start());
    t.sim.frames(3);
    EXPECT_EQ(listAt(), start());
}

TEST_P(ScrollStripBothWays, PushedPastTheLastButtonItSpringsToTheFarEnd) {
    strip->moveToNextPage();
    t.sim.wait(0.1);
    ASSERT_EQ(listAt(), farEnd());
    drag(at(300), {25 * inward(), 25 * inward()});
    t.sim.wait(0.1);
    EXPECT_EQ(listAt(), farEnd());
}

TEST_P(ScrollStripBothWays, TheEndCheckComesBeforeTheFlick) {
    // A fast pull past the start springs back instead of flying on outwards.
    drag(at(300), {-30 * inward()});
    const float released = listAt();
    t.sim.frames(1);
    EXPECT_GT(listAt() * inward(), released * inward());
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), start());
}

TEST_P(ScrollStripBothWays, AFlickPastAnEndDoesNotRestThere) {
    strip->moveToNextPage();
    t.sim.wait(0.1);
    drag(at(300), {-10 * inward(), -10 * inward(), -10 * inward(), -10 * inward(), -10 * inward()});
    t.sim.wait(0.2);
    ASSERT_EQ(listAt(), farEnd() - 50 * inward()) << "steps of 10 do not flick";
    // 25 inside the far end, a flick of 3 x 20 carries the list 35 past it...
    drag(at(300), {5 * inward(), 20 * inward()});
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), farEnd() + 35 * inward());
    // ...and it springs back when the flick has finished, without another touch.
    t.sim.wait(0.1);
    EXPECT_EQ(listAt(), farEnd());
}

TEST_P(ScrollStripBothWays, EveryTouchEndForgetsTheStepAndTheBand) {
    t.sim.down(at(300));
    t.sim.move(at(300 + 20 * inward()));
    t.sim.up(at(300 + 20 * inward(), 150));  // a fast step, but ended outside the wide band
    t.sim.wait(0.3);
    const float rested = listAt();
    // A touch that begins outside the band neither moves the list nor flicks with the old step.
    t.sim.down(at(300, 80));
    t.sim.move(at(300 + 20 * inward(), 0));
    t.sim.up(at(300 + 20 * inward(), 0));
    t.sim.wait(0.3);
    EXPECT_EQ(listAt(), rested);
}

TEST_P(ScrollStripBothWays, PagesAndResetMoveTheListToItsEnds) {
    strip->moveToNextPage();
    t.sim.frames(3);
    EXPECT_NE(listAt(), farEnd());
    t.sim.frames(3);
    EXPECT_EQ(listAt(), farEnd());
    strip->moveToPreviousPage();
    t.sim.wait(0.1);
    EXPECT_EQ(listAt(), start());
    strip->moveToNextPage();
    t.sim.wait(0.1);
    strip->resetPosition();
    t.sim.frames(1);
    EXPECT_EQ(listAt(), start());
}

TEST_P(ScrollStripBothWays, HiddenWithTouchOffItStillSpringsAtEveryTouchEnd) {
    strip->applyHidden(true);
    strip->touchOff(true);
    EXPECT_FALSE(strip->menu()->isVisible());
    const engine::Vec2 first = centreOf(1);
    const float before = listAt();
    drag(first, {30 * inward(), 30 * inward()});
    EXPECT_EQ(listAt(), before) << "moves are off";
    t.sim.tap(first);
    EXPECT_TRUE(pressed.empty()) << "the buttons take no touches";
    strip->menu()->setPosition(at(start() - 300 * inward()));
    t.sim.tap({500, 700});
    t.sim.wait(0.1);
    EXPECT_EQ(listAt(), start());
    strip->applyHidden(false);
    strip->touchOff(false);
    t.sim.tap(first);
    EXPECT_THAT(pressed, ElementsAre(1));
}

TEST_P(ScrollStripBothWays, WithScrollingOffNothingMovesOrSprings) {
    strip->offScrolling(true);
    const float before = listAt();
    drag(at(300), {-20 * inward(), -20 * inward()});
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), before);
    strip->menu()->setPosition(at(start() - 300 * inward()));
    t.sim.tap({500, 700});
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), start() - 300 * inward());
    strip->offScrolling(false);
    t.sim.tap({500, 700});
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), start());
}

INSTANTIATE_TEST_SUITE_P(Widgets, ScrollStripBothWays,
                         ::testing::Values(SlideDirection::Vertical, SlideDirection::Horizontal),
                         [](const auto& info) {
                             return std::string(info.param == SlideDirection::Vertical ? "Column"
                                                                                       : "Row");
                         });

// ---- a tap or a drag: only the sideways travel between touch down and touch up counts ----

struct TapCase {
    const char* name;
    std::vector<engine::Vec2> moves;  // finger offsets from touch down
    engine::Vec2 up;                  // and where it lifts
    bool presses;
};

class ScrollStripTaps : public ::testing::TestWithParam<TapCase>, public StripFixture {
  protected:
    void SetUp() override { build(SlideDirection::Vertical, {940, 62}); }
};

TEST_P(ScrollStripTaps, PressTheButtonTheTouchBeganOnOnlyWhenItEndsWithinFivePointsAcross) {
    const engine::Vec2 first = centreOf(2);
    t.sim.down(first);
    for (engine::Vec2 offset : GetParam().moves)
        t.sim.move(first + offset);
    t.sim.up(first + GetParam().up);
    if (GetParam().presses) {
        EXPECT_THAT(pressed, ElementsAre(2));
    } else {
        EXPECT_TRUE(pressed.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, ScrollStripTaps,
    ::testing::Values(
        TapCase{"Still", {}, {0, 0}, true}, TapCase{"FourLeft", {{-4, 0}}, {-4, 0}, true},
        TapCase{"FourRight", {{4, 0}}, {4, 0}, true},
        TapCase{"OutTwentyAndBack", {{20, 0}, {0, 0}}, {0, 0}, true},
        TapCase{"FiveLeft", {{-5, 0}}, {-5, 0}, false},
        TapCase{"FiveRight", {{5, 0}}, {5, 0}, false}, TapCase{"Thirty", {{30, 0}}, {30, 0}, false},
        // The strip moves the list before the menu looks under the finger, so the button
        // travels with it and a drag along the column presses the button it began on.
        TapCase{"SeventyUpInOneMoveThreeAcross", {{3, 70}}, {3, 70}, true},
        TapCase{"TwentyOneWayEndingFortyTheOther", {{20, 0}}, {-40, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollStrip, ASecondFingerDownWhileAButtonIsHeldLeavesItsTapATap) {
    build(SlideDirection::Vertical, {940, 62});
    const engine::Vec2 second = centreOf(2);
    t.sim.down(second, 0);
    t.sim.down({500, 300}, 1);
    t.sim.up({500, 300}, 1);
    t.sim.up(second, 0);
    EXPECT_THAT(pressed, ElementsAre(2));
}

TEST_F(ScrollStrip, ATapRightWhereTheLastDragEndedPresses) {
    build(SlideDirection::Vertical, {940, 62});
    const engine::Vec2 second = centreOf(2);
    t.sim.down(second + engine::Vec2{-20, 0});
    t.sim.move(second);
    t.sim.up(second);
    ASSERT_TRUE(pressed.empty());
    t.sim.tap(second);
    EXPECT_THAT(pressed, ElementsAre(2));
}

TEST_F(ScrollStrip, TheMenuLogsCallsOutsideATouchItTracks) {
    build(SlideDirection::Vertical, {940, 62});
    engine::Touch touch(9, {0, 0});
    strip->menu()->onTouchMoved(touch);
    strip->menu()->onTouchEnded(touch);
    strip->menu()->onTouchCancelled(touch);
    EXPECT_THAT(logs(), ElementsAre("[Menu ccTouchMoved] -- invalid state",
                                    "[Menu ccTouchEnded] -- invalid state",
                                    "[Menu ccTouchCancelled] -- invalid state"));
}

TEST_F(ScrollStrip, ACancelledTouchPressesNothing) {
    build(SlideDirection::Vertical, {940, 62});
    t.sim.down(centreOf(1));
    EXPECT_TRUE(buttons[0]->isSelected());
    t.sim.cancel();
    EXPECT_FALSE(buttons[0]->isSelected());
    EXPECT_TRUE(pressed.empty());
    EXPECT_THAT(logs(), Not(Contains(::testing::HasSubstr("invalid state"))));
}

// ---- locks ----

TEST_F(ScrollStrip, LocksShowOnlyForAValidRangeAndLockedButtonsStillWork) {
    build(SlideDirection::Vertical, {940, 62}, 5);
    auto lockShown = [&] {
        std::vector<bool> shown;
        for (engine::MenuItemImage* button : buttons) {
            for (engine::Node* child : button->children()) {
                if (child->zOrder() == PymScroll::kLockZ)
                    shown.push_back(child->isVisible());
            }
        }
        return shown;
    };
    strip->addLock(0, 3);
    strip->addLock(1, 6);
    EXPECT_THAT(lockShown(), ElementsAre(false, false, false, false, false));
    EXPECT_THAT(logs(), ElementsAre("Invalid Number - Please enter valid range",
                                    "Invalid Number - Please enter valid range"));
    strip->addLock(2, 4);
    EXPECT_THAT(lockShown(), ElementsAre(false, true, true, true, false));
    strip->removeLock(2);
    strip->removeLock(-1);
    strip->removeLock(5);
    EXPECT_THAT(lockShown(), ElementsAre(false, true, false, true, false));
    t.sim.tap(centreOf(2));
    EXPECT_THAT(pressed, ElementsAre(2));
    strip->removeLocks();
    EXPECT_THAT(lockShown(), ElementsAre(false, false, false, false, false));
}

TEST_F(ScrollStrip, MoreThanTwoHundredButtonsEachGetALock) {
    build(SlideDirection::Horizontal, {512, 100}, 250, 4);
    strip->addLock(1, 250);
    for (engine::MenuItemImage* button : {buttons.front(), buttons.back()}) {
        int shown = 0;
        for (engine::Node* child : button->children())
            shown += child->zOrder() == PymScroll::kLockZ && child->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
}

// ---- lists shorter than the window, empty lists, no direction ----

TEST_F(ScrollStrip, AColumnShorterThanTheWindowRestsOnlyAtItsStart) {
    build(SlideDirection::Vertical, {940, 62}, 3);
    const float start = 768 - (3 * kSpacing + 3 * kButton) / 2;
    ASSERT_EQ(listAt(), start);
    t.sim.tap({300, 300});
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), start) << "it does not jump to the other end";
    drag(at(300), {-30, -30});
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), start);
    drag(at(300), {30, 30});
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), start);
    strip->moveToNextPage();
    t.sim.wait(0.2);
    EXPECT_EQ(listAt(), start);
}

TEST_F(ScrollStrip, AnEmptyStripTakesTouchesAndStaysPut) {
    auto scene = engine::Scene::create();
    strip = scene->addChild(PymScroll::create({}, 10, {940, 62}, SlideDirection::Vertical));
    t->director().runWithScene(std::move(scene));
    t.sim.wait(2.0);
    EXPECT_EQ(strip->fetchCount(), 0);
    t.sim.down({940, 62});
    t.sim.move({940, 162});
    t.sim.up({940, 162});
    t.sim.wait(0.2);
    EXPECT_EQ(strip->menu()->position(), (engine::Vec2{940, 768}));
    strip->addLock(1, 1);
    strip->removeLocks();
}

TEST_F(ScrollStrip, AStripOfNeitherDirectionHasNoListAndIgnoresEveryTouch) {
    t.addImage("b.png", 100, 100);
    engine::Menu::Items items;
    items.push_back(engine::MenuItemImage::create("b.png", "b.png", nullptr));
    auto scene = engine::Scene::create();
    strip = scene->addChild(
        PymScroll::create(std::move(items), 10, {940, 62}, static_cast<SlideDirection>(2)));
    ASSERT_NE(strip, nullptr);
    t->director().runWithScene(std::move(scene));
    EXPECT_EQ(strip->menu(), nullptr);
    t.sim.down({940, 62});
    t.sim.move({940, 162});
    t.sim.up({940, 162});
    strip->moveToNextPage();
    strip->moveToPreviousPage();
    strip->resetPosition();
    strip->applyHidden(true);
    strip->touchOff(true);
    // Its locks are kept, off the stage, with their buttons.
    strip->addLock(1, 1);
    strip->removeLock(0);
    strip->removeLocks();
    t.sim.wait(0.2);
    EXPECT_EQ(strip->fetchCount(), 1);
}

}  // namespace
}  // namespace tumblekin
