// Action semantics the scenes rely on: durations, stacking, easing end values, short-way
// rotation, reverse in time of a progress-to, call-back timing.

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/actions.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "tests/support/test_engine.h"

namespace {

using namespace engine;

// Each test puts one sprite on a running scene, gives it actions, advances simulated time and then
// reads the sprite's state. The fixture supplies the engine and the sprite, and the parameterised
// suites derive from it so that a table of easings or of actions can go through one test body.
// Expected values rest on 60 steps a second, so 0.5 s is 30 frames. The scene owns the sprite, and
// the tests hold only a plain pointer to it.
class Actions : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sprite's pointer is taken before the scene is moved away. The scene has to be on
        // stage, because actions on a node outside the running scene do not advance.
        auto scene = Scene::create();
        node = scene->addChild(Sprite::create());
        t->director().runWithScene(std::move(scene));
    }
    // Frames until the node has no action left.
    int framesUntilIdle(int limit = 1000) {
        int n = 0;
        // The limit ends the loop for an action that never finishes: the count comes back as 1000
        // and the comparison fails instead of the test hanging.
        while (node->numberOfRunningActions() > 0 && n < limit) {
            t.sim.frames(1);
            ++n;
        }
        return n;
    }
    // gtest builds a new fixture for each test, so no time, images or actions carry over from one
    // to the next.
    testing_support::TestEngine t;
    Sprite* node = nullptr;
};

TEST_F(Actions, SequenceLastsTheSumAndSpawnTheLongestPart) {
    // 0.5 s + 0.25 s = 0.75 s, which is 45 frames. The spawn below takes the longer of 0.5 s and 1
    // s, so 60. It starts only once the node is idle, so the two counts cannot mix.
    node->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.25f, 2.0f)));
    EXPECT_EQ(framesUntilIdle(), 45);
    node->runAction(Spawn::create(DelayTime::create(0.5f), ScaleTo::create(1.0f, 1.0f)));
    EXPECT_EQ(framesUntilIdle(), 60);
}

TEST_F(Actions, CallbackInASequenceRunsOnceWhenItsTimeComes) {
    int calls = 0;
    double at = -1;
    // The lambda captures locals by reference, which holds because the sequence ends while this
    // test body is still waiting. Time 0.3 s is frame 18; waiting on to 1 s would show a second
    // call.
    node->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([&] {
                                         ++calls;
                                         at = t->director().time();
                                     })));
    t.sim.wait(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(at, 0.3, 1e-6);
}

TEST_F(Actions, MoveAndJumpRunningTogetherAddUp) {
    node->setPosition(755, 439);
    node->runAction(MoveTo::create(1.0f, {160, 449}));
    // The jump has no displacement of its own, only height. Halfway the move alone gives (457.5,
    // 444) and the arc adds 250, so y is 694; at the end the arc adds 0. If either action wrote an
    // absolute position, it would wipe out the other's share.
    node->runAction(JumpBy::create(1.0f, {0, 0}, 250, 1));
    t.sim.wait(0.5);
    EXPECT_NEAR(node->position().x, (755 + 160) / 2.0, 0.01);
    EXPECT_NEAR(node->position().y, (439 + 449) / 2.0 + 250, 0.01) << "the top of the arc";
    t.sim.wait(0.5);
    EXPECT_NEAR(node->position().x, 160, 0.01);
    EXPECT_NEAR(node->position().y, 449, 0.01);
}

TEST_F(Actions, RotateToTakesTheShortWayRound) {
    node->setRotation(350);
    node->runAction(RotateTo::create(1.0f, 10));
    t.sim.wait(0.5);
    // From 350 to 10 is -340 the long way and +20 the short way, so halfway is 350 + 10 = 360.
    EXPECT_NEAR(node->rotation(), 360, 0.01) << "through 0, not back through 180";
    t.sim.wait(0.5);
    // The remainder accepts 370 as well as 10, since the turn may end past a full circle.
    EXPECT_NEAR(std::fmod(node->rotation(), 360.0f), 10, 0.01);
}

// The name becomes the last part of the test's name, so it must be unique within the table and
// made of characters gtest accepts there.
struct EaseCase {
    EaseCurve curve;
    const char* name;
};

class Easings : public Actions, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(Easings, EndExactlyOnTheTargetAndStartFromTheStart) {
    EXPECT_NEAR(easeValue(GetParam().curve, 0), 0, 1e-6);
    EXPECT_FLOAT_EQ(easeValue(GetParam().curve, 1), 1);
    node->setPosition(0, 0);
    // The easing reshapes the progress handed to the move, not its length, so 1 s must still take
    // 60 frames. The target must then be met although some curves leave the 0 to 1 range on the
    // way.
    node->runAction(Ease::create(GetParam().curve, MoveTo::create(1.0f, {0, 1024})));
    EXPECT_EQ(framesUntilIdle(), 60) << "an easing keeps its action's duration";
    EXPECT_FLOAT_EQ(node->position().y, 1024);
}

INSTANTIATE_TEST_SUITE_P(Actions, Easings,
                         ::testing::Values(EaseCase{EaseCurve::BackIn, "BackIn"},
                                           EaseCase{EaseCurve::BackOut, "BackOut"},
                                           EaseCase{EaseCurve::BackInOut, "BackInOut"},
                                           EaseCase{EaseCurve::BounceOut, "BounceOut"},
                                           EaseCase{EaseCurve::BounceInOut, "BounceInOut"},
                                           EaseCase{EaseCurve::Linear, "PlainBounce"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Actions, BackOutOvershootsBeforeSettling) {
    EXPECT_GT(easeValue(EaseCurve::BackOut, 0.7f), 1.0f);
    EXPECT_LT(easeValue(EaseCurve::BackIn, 0.2f), 0.0f);
}

// A back-out easing carries every kind of change past its target while the action's own time
// runs, and the last step lands on the target exactly.
struct OvershootCase {
    const char* name;
    // A factory rather than an action: running an action hands over its ownership, while the
    // table's entry is const and has to stay usable.
    std::function<std::unique_ptr<ActionInterval>()> make;
    std::function<float(Sprite&)> value;
    float start, target;
    // True when the action must run on the progress bar, the sprite's child, instead of on the
    // sprite itself.
    bool onBar = false;
    // Failure messages show the case's name, as the function members have no readable form.
    friend void PrintTo(const OvershootCase& c, std::ostream* out) { *out << c.name; }
};

class Overshoots : public Actions, public ::testing::WithParamInterface<OvershootCase> {};

TEST_P(Overshoots, PastTheTargetMidwayAndExactlyOnItAtTheEnd) {
    const OvershootCase& c = GetParam();
    t.addImage("bar.png", 100, 10);
    // Every property is set to the start value, whichever one the case changes, so one body serves
    // all cases.
    node->setPosition(c.start, c.start);
    node->setScale(c.start);
    node->setOpacity(static_cast<std::uint8_t>(c.start));
    auto* bar = node->addChild(ProgressTimer::create(Sprite::create("bar.png")));
    bar->setType(ProgressType::Bar);
    bar->setPercentage(c.start);
    // The cast gives both branches the common type Node*, which the conditional needs.
    Node* target = c.onBar ? static_cast<Node*>(bar) : node;
    target->runAction(EaseBackOut::create(c.make()));
    float furthest = c.start;
    // 60 frames are 1 s, longer than the longest case at 0.5 s, so the value read after the loop
    // is the settled one.
    for (int frame = 0; frame < 60; ++frame) {
        t.sim.frames(1);
        furthest = std::max(furthest, c.value(*node));
    }
    // The bar is 5 % of the distance: a move from 100 to 300 must pass 310, and a progress from 20
    // to 80 must pass 83, still below a full 100.
    EXPECT_GT(furthest, c.target + 0.05f * (c.target - c.start)) << "about 10 % past the target";
    // Compared without tolerance: the last step has to give the target itself, not a sum that
    // comes close to it.
    EXPECT_EQ(c.value(*node), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, Overshoots,
    ::testing::Values(
        OvershootCase{"MoveTo",
                      [] {
                          return MoveTo::create(0.2f, {300, 300});
                      },
                      [](Sprite& s) { return s.position().y; }, 100, 300},
        OvershootCase{"MoveBy",
                      [] {
                          // An offset of 200 from the start at 100 gives the same target, 300, as
                          // the move-to case.
                          return MoveBy::create(0.2f, {0, 200});
                      },
                      [](Sprite& s) { return s.position().y; }, 100, 300},
        OvershootCase{"ScaleTo", [] { return ScaleTo::create(0.2f, 1.2f); },
                      [](Sprite& s) { return s.scaleY(); }, 1, 1.2f},
        OvershootCase{"ProgressTo", [] { return ProgressTo::create(0.5f, 80); },
                      [](Sprite& s) {
                          // Relies on the bar being the sprite's first child, as the test body
                          // adds it.
                          return static_cast<ProgressTimer*>(s.children().front())->percentage();
                      },
                      20, 80, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Actions, OvershootingFadeStaysWithinOpacityAndFramesWithinTheAnimation) {
    t.addImage("f1.png", 10, 10);
    t.addImage("f2.png", 12, 12);
    node->setOpacity(0);
    // About 10 % past 250 would be 275, which as an 8-bit value wraps to 19. The highest opacity
    // seen tells holding at 255 from wrapping.
    node->runAction(EaseBackOut::create(FadeTo::create(0.5f, 250)));
    // Two frames of 0.2 s make 0.4 s, so the animation is over within the 30 frames run below.
    node->runAction(EaseBackIn::create(Animate::create(Animation{{"f1.png", "f2.png"}, 0.2f, 1})));
    int highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        t.sim.frames(1);
        highest = std::max<int>(highest, node->opacity());
    }
    EXPECT_EQ(highest, 255) << "past 250, held at fully opaque, not wrapped round";
    // Back-in starts by going below 0: the animation stays on its first frame meanwhile.
    EXPECT_EQ(node->opacity(), 250);
    EXPECT_EQ(node->imageName(), "f2.png");
}

TEST_F(Actions, FadeInStartsClearEvenOnAnOpaqueNode) {
    node->setOpacity(255);
    // The opacity is read before any frame runs, so the fade has to clear the node as it is
    // started. After 6 of its 12 frames it is at half of 255, about 128.
    node->runAction(FadeIn::create(0.2f));
    EXPECT_EQ(node->opacity(), 0) << "not a frame at full opacity first";
    t.sim.frames(6);
    EXPECT_NEAR(node->opacity(), 128, 2);
    t.sim.frames(6);
    EXPECT_EQ(node->opacity(), 255);
    // A fade-out goes from where the node is.
    node->setOpacity(100);
    // Half of 100 is 50; a fade that first jumped to fully opaque would read about 128 here.
    node->runAction(FadeOut::create(0.2f));
    t.sim.frames(6);
    EXPECT_NEAR(node->opacity(), 50, 2);
}

TEST_F(Actions, ReverseOfAProgressToOnAFullBarDrainsIt) {
    t.addImage("juice.png", 40, 100);
    auto* bar = node->addChild(ProgressTimer::create(Sprite::create("juice.png")));
    bar->setType(ProgressType::Bar);
    bar->setPercentage(100);
    // A progress-to started on a full bar counts from 0, so reversed it runs from 100 down to 0.
    // Without that restart both ends would be 100 and the bar would stand still.
    bar->runAction(ReverseTime::create(ProgressTo::create(3.0f, 100)));
    t.sim.wait(1.5);
    EXPECT_NEAR(bar->percentage(), 50, 0.5);
    t.sim.wait(1.5);
    EXPECT_NEAR(bar->percentage(), 0, 1e-3);
}

TEST_F(Actions, AProgressToOnAFullRadialEmptiesItAndFillsItAgain) {
    t.addImage("ring.png", 100, 100);
    auto* ring = node->addChild(ProgressTimer::create(Sprite::create("ring.png")));
    ring->setType(ProgressType::Radial);
    ring->setPercentage(100);
    ring->runAction(ProgressTo::create(60.0f, 100));
    // One frame of a 60 s fill is 100 / 3600, about 0.03 %, so the ring has already been emptied.
    // After 30 s more it is at 50.03, inside the tolerance.
    t.sim.frames(1);
    EXPECT_LT(ring->percentage(), 0.1f);
    t.sim.wait(30);
    EXPECT_NEAR(ring->percentage(), 50, 0.1);
}

TEST_F(Actions, ProgressToStartsFromTheCurrentPercentage) {
    t.addImage("bar.png", 100, 10);
    auto* bar = node->addChild(ProgressTimer::create(Sprite::create("bar.png")));
    bar->setType(ProgressType::Bar);
    bar->setPercentage(99);
    // Halfway between 99 and 89 is 94; a start from 0 would give 44.5. Only a full bar starts
    // over.
    bar->runAction(ProgressTo::create(0.5f, 89));
    t.sim.wait(0.25);
    EXPECT_NEAR(bar->percentage(), 94, 0.1);
}

TEST_F(Actions, RepeatRunsItsActionNTimesAndForeverNeverEnds) {
    int calls = 0;
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 3));
    t.sim.wait(1.0);
    EXPECT_EQ(calls, 3);
    // 2.25 turns of 720 degrees make 1620, so the angle adds up across rounds and is not wrapped
    // at 360.
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 720)));
    t.sim.wait(2.25);
    EXPECT_NEAR(node->rotation(), 720 * 2.25, 0.5);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(Actions, StoppingAllActionsFromInsideACallbackIsSafe) {
    // The call-back stops the very sequence that is calling it and then starts a new action. The
    // sequence must not go on to its scale to 9, and the new scale to 3 must survive the stop; it
    // ends at about 0.2 s.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] {
                                         node->stopAllActions();
                                         node->runAction(ScaleTo::create(0.1f, 3));
                                     }),
                                     ScaleTo::create(1.0f, 9)));
    t.sim.wait(0.5);
    EXPECT_FLOAT_EQ(node->scaleX(), 3);
}

TEST_F(Actions, AnimateStaysOnTheLastFrame) {
    t.addImage("f1.png", 10, 10);
    t.addImage("f2.png", 12, 12);
    // The images differ in size so that the last check can tell that the node's content size
    // follows the frame shown.
    node->runAction(Animate::create(Animation{{"f1.png", "f2.png"}, 0.1f, 1}));
    t.sim.wait(0.05);
    EXPECT_EQ(node->imageName(), "f1.png");
    t.sim.wait(0.5);
    EXPECT_EQ(node->imageName(), "f2.png");
    EXPECT_EQ(node->contentSize().width, 12);
}

}  // namespace

namespace {

TEST_F(Actions, MoveFromTheParkingSpotLandsExactlyOnItsTarget) {
    // Floats near 100000000 are 8 apart, so start + (target - start) in float arithmetic gives
    // (944, 408) instead of (940, 405). The exact comparison needs the last step to use the target
    // itself.
    node->setPosition(100000000, 100000000);
    node->runAction(engine::EaseBackOut::create(engine::MoveTo::create(1.0f, {940, 405})));
    t.sim.wait(1.0);
    EXPECT_EQ(node->position(), (engine::Vec2{940, 405}));
}

}  // namespace
