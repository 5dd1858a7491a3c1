// The order in which touches reach handlers, which the menus and the scroll strip rely on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/scene.h"
#include "tests/support/test_engine.h"

namespace {

using engine::TouchPhase;

// Registers targets with the touch dispatcher, feeds it touch phases and compares the order in
// which handlers were called. Each recording handler appends to this one journal, which outlives a
// single test and so is cleared in SetUp. The fixture runs a scene with one touch-enabled layer,
// whose entries show whether a touch got past the targets. Targets are asked from the lowest
// priority number up, and what they return together with their swallow flag decides who hears the
// rest of the touch.
std::vector<std::string> journal;

// Writes "name.phase" for each call. The fixed answer from onTouchBegan is what makes it a claimer
// or a decliner for the whole test.
struct Recorder : engine::TouchTarget {
    Recorder(std::string n, bool claim) : name(std::move(n)), claims(claim) {}
    bool onTouchBegan(engine::Touch&) override {
        journal.push_back(name + ".began");
        return claims;
    }
    void onTouchMoved(engine::Touch&) override { journal.push_back(name + ".moved"); }
    void onTouchEnded(engine::Touch&) override { journal.push_back(name + ".ended"); }
    void onTouchCancelled(engine::Touch&) override { journal.push_back(name + ".cancelled"); }
    std::string name;
    bool claims;
};

// Moved and cancelled phases are not recorded here, so their absence from an expected journal says
// nothing about the layer.
struct RecordingLayer : engine::Layer {
    void onTouchesBegan(const std::vector<engine::Touch*>&) override {
        journal.push_back("layer.began");
    }
    void onTouchesEnded(const std::vector<engine::Touch*>&) override {
        journal.push_back("layer.ended");
    }
};

class TouchOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        journal.clear();
        auto scene = engine::Scene::create();
        // The scene owns the layer; the raw pointer is taken before the scene is moved into the
        // director and is good while that scene lives.
        layer = scene->addChild(std::make_unique<RecordingLayer>());
        layer->setTouchEnabled(true);
        t->director().runWithScene(std::move(scene));
    }
    // One whole touch with id 0 at a single point, with no move between its two phases.
    void tap() {
        t->touches().dispatch(TouchPhase::Began, {{0, {10, 10}}});
        t->touches().dispatch(TouchPhase::Ended, {{0, {10, 10}}});
    }
    testing_support::TestEngine t;
    RecordingLayer* layer = nullptr;
};

TEST_F(TouchOrder, SwallowingClaimerKeepsTheTouchFromLaterHandlersAndLayers) {
    Recorder menu("menu", true), panel("panel", true);
    // Registered first but asked second: -128 comes before 0 whatever the order of registration.
    t->touches().addTargeted(&panel, 0, false);
    t->touches().addTargeted(&menu, -128, true);
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu.began", "menu.ended"}));
}

TEST_F(TouchOrder, NonSwallowingClaimerPassesTheTouchOnToTheLayers) {
    Recorder menu("menu", false), panel("panel", true);
    // The swallow flag counts only together with a claim. The menu declines, so the touch goes on
    // and the menu gets no ended call; the panel claims without swallowing, so the layer hears it
    // too.
    t->touches().addTargeted(&menu, -128, true);  // declines the touch
    t->touches().addTargeted(&panel, 0, false);
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu.began", "panel.began", "layer.began",
                                                 "panel.ended", "layer.ended"}));
}

TEST_F(TouchOrder, EqualPrioritiesAskTheLastRegisteredFirst) {
    Recorder first("first", true), second("second", true);
    t->touches().addTargeted(&first, -128, true);
    t->touches().addTargeted(&second, -128, true);
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"second.began", "second.ended"}));
}

TEST_F(TouchOrder, LowPriorityObserverSeesEveryTouchBeforeASwallowingMenu) {
    Recorder strip("strip", true), menu("menu", true);
    t->touches().addTargeted(&menu, -128, true);
    // -150 is asked before -128. The strip claims without swallowing, so the menu can claim the
    // same touch, and both get its end in that order.
    t->touches().addTargeted(&strip, -150, false);
    tap();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"strip.began", "menu.began", "strip.ended", "menu.ended"}));
}

TEST_F(TouchOrder, RegistrationDuringADispatchWaitsForTheNextTouch) {
    struct Adder : Recorder {
        Adder(engine::TouchDispatcher& d, Recorder& late)
            : Recorder("adder", false), d(d), late(late) {}
        bool onTouchBegan(engine::Touch& touch) override {
            // At -200 the new target would sort ahead of the adder at 0, yet it must stay out of
            // the touch being dispatched and lead only the next one.
            d.addTargeted(&late, -200, false);
            return Recorder::onTouchBegan(touch);
        }
        engine::TouchDispatcher& d;
        Recorder& late;
    };
    Recorder late("late", false);
    Adder adder(t->touches(), late);
    t->touches().addTargeted(&adder, 0, false);
    tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"adder.began", "layer.began", "layer.ended"}));
    journal.clear();
    tap();
    EXPECT_EQ(journal.front(), "late.began");
}

TEST_F(TouchOrder, OnlyTheClaimerGetsMovedAndEnded) {
    Recorder declines("declines", false), claims("claims", true);
    t->touches().addTargeted(&claims, 0, false);
    // Asked first at -10, but having declined it hears nothing after began.
    t->touches().addTargeted(&declines, -10, false);
    t->touches().dispatch(TouchPhase::Began, {{0, {1, 1}}});
    t->touches().dispatch(TouchPhase::Moved, {{0, {2, 2}}});
    t->touches().dispatch(TouchPhase::Ended, {{0, {2, 2}}});
    EXPECT_EQ(journal, (std::vector<std::string>{"declines.began", "claims.began", "layer.began",
                                                 "claims.moved", "claims.ended", "layer.ended"}));
}

TEST_F(TouchOrder, AnIdThatComesDownAgainCancelsItsOldTouchFirst) {
    struct Holder : Recorder {
        Holder() : Recorder("holder", true) {}
        bool onTouchBegan(engine::Touch& touch) override {
            // Overwritten by each began, so the check in onTouchCancelled holds only if the old
            // touch is cancelled before the new one with the same id is announced.
            held = &touch;
            return Recorder::onTouchBegan(touch);
        }
        void onTouchCancelled(engine::Touch& touch) override {
            EXPECT_EQ(&touch, held) << "the old touch, still alive";
            Recorder::onTouchCancelled(touch);
        }
        engine::Touch* held = nullptr;
    };
    Holder holder;
    t->touches().addTargeted(&holder, 0, false);
    t->touches().dispatch(TouchPhase::Began, {{3, {1, 1}}});
    // Id 3 is still down, so the holder must see cancelled between its two began calls. The later
    // move and end then belong to the new touch alone.
    t->touches().dispatch(TouchPhase::Began, {{3, {5, 5}}});  // its end was lost
    t->touches().dispatch(TouchPhase::Moved, {{3, {6, 6}}});
    t->touches().dispatch(TouchPhase::Ended, {{3, {6, 6}}});
    EXPECT_EQ(journal, (std::vector<std::string>{"holder.began", "layer.began", "holder.cancelled",
                                                 "holder.began", "layer.began", "holder.moved",
                                                 "holder.ended", "layer.ended"}));
}

TEST_F(TouchOrder, MenuSelectsOnBeganAndActivatesOnlyIfTheFingerEndsOnTheItem) {
    t.addImage("button.png", 100, 50);
    int pressed = 0;
    auto item = engine::MenuItemImage::create("button.png", "button.png",
                                              [&](engine::MenuItem*) { ++pressed; });
    auto menu = engine::Menu::createWithItems(std::move(item));
    menu->setPosition(300, 200);
    // The menu sits in the recording layer, so a touch it failed to swallow would show up as
    // "layer.began".
    layer->addChild(std::move(menu));
    const auto& dir = t->director();
    t.sim.down({300, 200});
    // The button spans x 250 to 350 and y 175 to 225, so the finger lifts well outside it and the
    // callback must not run.
    t.sim.move({500, 500});
    t.sim.up({500, 500});
    EXPECT_EQ(pressed, 0) << "the finger left the button";
    t.sim.down({260, 180});  // inside the 100 x 50 box centred on (300, 200)
    // Still inside the button, 40 right of its centre and 20 off it in y: the finger may wander
    // between down and up as long as it ends on the item.
    t.sim.up({340, 220});
    EXPECT_EQ(pressed, 1);
    // Covers both gestures: the one released off the button was claimed at its start as well, so
    // the layer saw neither.
    EXPECT_TRUE(journal.empty()) << "the menu swallows what it claims";
    (void)dir;
}

}  // namespace
