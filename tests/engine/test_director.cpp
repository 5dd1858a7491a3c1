// Scene replacement, the main-loop step, pause, and the view transform.

#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "tests/support/test_engine.h"

namespace {

// Runs scenes in a simulated engine and checks when the director swaps, frees, pauses and resumes
// them, and how it maps view points and bounding boxes. Lifetimes are observed through this
// counter, which probe layers raise when built and lower when destroyed. It is shared by the whole
// file and compared with absolute numbers, so the probes of earlier tests must be gone before a
// test starts.
int liveProbes = 0;

struct Probe : engine::Layer {
    Probe() { ++liveProbes; }
    ~Probe() override { --liveProbes; }
    void tick() { ++ticks; }
    int ticks = 0;
};

// Hands the scene to the caller and the layer's address back through the reference. The scene owns
// the layer, so the pointer is good only while the scene lives.
std::unique_ptr<engine::Scene> sceneWith(Probe*& probe) {
    auto scene = engine::Scene::create();
    probe = scene->addChild(std::make_unique<Probe>());
    return scene;
}

TEST(Director, ReplacementWaitsForTheNextStepAndDestroysTheOldSceneWithItsTimersAndActions) {
    testing_support::TestEngine t;
    Probe* first = nullptr;
    t->director().runWithScene(sceneWith(first));
    // Neither the timer nor the endless rotation finishes by itself, so the zero counts further
    // down can only come from the old scene's destruction.
    first->schedule(&Probe::tick, 0.1f);
    first->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    first->runAction(engine::CallFunc::create([&] {
        Probe* second = nullptr;
        t->director().replaceScene(sceneWith(second));  // from inside a call-back
    }));
    // The first step runs the call-back, which only queues the new scene; the second makes the
    // swap. Destroying the old scene at once would free the layer whose action is still running.
    t.sim.frames(1);
    EXPECT_EQ(liveProbes, 2) << "the new scene is built but not yet running";
    EXPECT_EQ(t->director().runningScene()->children().front(), first);
    t.sim.frames(1);
    EXPECT_EQ(liveProbes, 1);
    EXPECT_EQ(t->scheduler().count(), 0u);
    EXPECT_EQ(t->actions().count(), 0u);
    auto scenes = t->events().ofKind("scene");
    ASSERT_EQ(scenes.size(), 2u);
    // The name expected is that of the layer, not of the plain scene that holds it.
    EXPECT_EQ(scenes[1].text("name"), "Probe");
}

TEST(Director, RemovedNodeLivesUntilTheNextStep) {
    testing_support::TestEngine t;
    Probe* probe = nullptr;
    t->director().runWithScene(sceneWith(probe));
    auto* child = probe->addChild(std::make_unique<Probe>());
    // The child removes itself from within its own action, so freeing it on the spot would pull
    // the node from under the running call-back.
    child->runAction(engine::CallFunc::create([child] { child->removeFromParent(); }));
    t.sim.frames(1);
    EXPECT_EQ(liveProbes, 2) << "still alive inside the frame that removed it";
    EXPECT_TRUE(probe->children().empty());
    t.sim.frames(1);
    EXPECT_EQ(liveProbes, 1);
}

TEST(Director, PauseStopsTimersAndActionsAndResumeGoesOn) {
    testing_support::TestEngine t;
    Probe* probe = nullptr;
    t->director().runWithScene(sceneWith(probe));
    // An interval of 0 fires on every frame, so ticks count the frames that were not paused. The
    // move covers 60 units in 60 frames, one a frame.
    probe->schedule(&Probe::tick, 0);
    probe->runAction(engine::MoveTo::create(1.0f, {60, 0}));
    t.sim.frames(30);
    t->director().pause();
    t.sim.frames(30);
    EXPECT_EQ(probe->ticks, 30);
    EXPECT_NEAR(probe->position().x, 30, 0.01);
    t->director().resume();
    t.sim.frames(30);
    EXPECT_EQ(probe->ticks, 60);
    EXPECT_NEAR(probe->position().x, 60, 0.01);
}

TEST(Director, ActionsOnANodeNotYetOnStageWaitForIt) {
    testing_support::TestEngine t;
    auto scene = engine::Scene::create();
    auto* layer = scene->addChild(engine::Layer::create());
    layer->runAction(engine::MoveTo::create(0.5f, {100, 0}));
    t.sim.frames(60);  // nothing runs yet: the scene is not on stage
    EXPECT_EQ(layer->position().x, 0);
    t->director().runWithScene(std::move(scene));
    // 15 frames are 0.25 s, half of the move. Had the 60 frames off stage counted, the layer would
    // already be at 100.
    t.sim.frames(15);
    EXPECT_NEAR(layer->position().x, 50, 0.01);
}

TEST(Director, ExactFitReportsTheDesignSizeAndMapsTouchesPerAxis) {
    testing_support::TestEngine t;
    t->director().setFrameSize({2048, 600});
    t->director().setDesignResolution({1024, 768}, engine::ResolutionPolicy::ExactFit);
    EXPECT_EQ(t->director().winSize(), (engine::Size{1024, 768}));
    // Each axis has its own scale: x is 1024 / 2 = 512, while y is 150 * 1.28 = 192 from the top,
    // or 576 once counted from the bottom.
    const engine::Vec2 gl = t->director().convertToGL({1024, 150});
    EXPECT_FLOAT_EQ(gl.x, 512);
    EXPECT_FLOAT_EQ(gl.y, 768 - 150 * 768.0f / 600);
    const engine::Vec2 back = t->director().convertToView(gl);
    EXPECT_FLOAT_EQ(back.x, 1024);
    EXPECT_NEAR(back.y, 150, 1e-3);
}

TEST(Director, BoundingBoxFollowsAnchorScaleAndRotation) {
    testing_support::TestEngine t;
    t.addImage("bar.png", 100, 20);
    auto sprite = engine::Sprite::create("bar.png");
    sprite->setPosition(200, 100);
    sprite->setAnchorPoint({0.5f, 1.0f});
    // The box is 200 wide about x = 200, so it starts at 100; the anchor on the top edge puts its
    // top at y = 100.
    sprite->setScale(2, 1);
    engine::Rect box = sprite->boundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 100);
    EXPECT_FLOAT_EQ(box.maxY(), 100);
    EXPECT_FLOAT_EQ(box.size.height, 20);
    sprite->setScale(1);
    sprite->setRotation(90);  // clockwise: the bar now hangs to the left of its anchor
    box = sprite->boundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
    EXPECT_NEAR(box.minX(), 180, 1e-3);
}

}  // namespace

namespace {

TEST(Director, ABoxWithoutAreaContainsNotEvenItsOwnCorner) {
    testing_support::TestEngine t;
    auto sprite = engine::Sprite::create("missing.png");
    sprite->setPosition(538, 203);
    // A sprite without an image has size 0, so its box is a single point, and even that point is
    // not inside.
    EXPECT_FALSE(sprite->boundingBox().containsPoint({538, 203}));
    t.addImage("popup.png", 100, 60);
    sprite->setTexture("popup.png");
    sprite->setScale(0);
    EXPECT_FALSE(sprite->boundingBox().containsPoint({538, 203})) << "scaled to nothing";
    sprite->setScale(1);
    // The image is 100 by 60 about (538, 203), so its lower left corner is (488, 173).
    EXPECT_TRUE(sprite->boundingBox().containsPoint({488, 173})) << "corners count";
}

}  // namespace
