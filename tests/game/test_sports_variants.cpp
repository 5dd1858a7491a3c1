// What each sport looks and sounds like: its analytics screen, its scenery, throwers, homes, catch
// sound and catch effect, and the few rules that differ: the tennis machines, the rugby cat, where
// a caught ball goes in football and rugby, and tennis projectiles that are never hidden.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/shell_events.h"
#include "tests/game/sports_fixture.h"

namespace {

using namespace sports_test;
using ::testing::Contains;
using ::testing::ElementsAre;

// Holds each sport's look against a table of expected values, then plays tennis, rugby and
// football in simulated time to check the rules peculiar to them. Every test builds its own
// SportsFixture and calls start before it reads the game; where throws or catches matter,
// startPlay follows. A catch reports its side, its place and the index of its projectile, and the
// tests use these to find the ball or the effect it left behind.
constexpr double kFrame = 1.0 / 60.0;

// One expected sprite; position and z order are compared exactly, so a picture moved by a point
// fails.
struct Picture {
    const char* image;
    engine::Vec2 at;
    int z;
};

struct SportLook {
    SportKind sport;
    const char* screen;            // the analytics screen
    std::vector<Picture> scenery;  // each shown once, in this order
    Picture right, left;           // the throwers, the left one mirrored
    // Indexed by side - 1: home[0] belongs to side 1, the right thrower, and home[1] to side 2,
    // the left.
    engine::Vec2 home[2];
    const char* ball;
    const char* catchSound;
    const char* hand;
    engine::Vec2 handAnchor;
};

// clang-format off
const SportLook kLooks[] = {
    {SportKind::BasketBall, "Tumblekin_BasketBall_PlayArea",
     {{"BasketBall_Sky_IPad.png", {512, 384}, 0}, {"BasketBall_Bg_IPad.png", {512, 384}, 0},
      {"BasketBall_Leaves.png", {28, 742}, 0}, {"BasketBall_Leaves.png", {969, 737}, 0},
      {"BasketBall_Bg_IPad.png", {512, 384}, 2}, {"BasketBall_Net_Back.png", {520, 628}, 2},
      {"BasketBall_Net_Top.png", {520, 628}, 25}},
     {"BasketBall_Char1_1.png", {870, 515}, 10}, {"BasketBall_Char2_1.png", {170, 515}, 10},
     {{870, 505}, {165, 505}}, "BasketBall_Ball_Game.png", "Basketball_Ring.m4a", "BasketBall_Hand1.png", {0.4f, 0.65f}},
    {SportKind::FootBall, "Tumblekin_FootBall_PlayArea",
     {{"FootBall_Sky_IPad.png", {512, 384}, 0}, {"FootBall_Leaves1.png", {28, 742}, 0},
      {"FootBall_Leaves2.png", {969, 737}, 0}, {"FootBall_Bg_IPad.png", {512, 384}, 2},
      {"FootBall_Net1.png", {520, 475}, 2}},
     {"FootBall_Char1_1.png", {870, 515}, 10}, {"FootBall_Char2_2.png", {170, 505}, 10},
     {{870, 505}, {165, 505}}, "FootBall_Ball_Game.png", "Football_Kick.m4a", "FootBall_Leg1.png", {0.4f, 0.4f}},
    {SportKind::Rugby, "Tumblekin_Rugby_PlayArea",
     {{"Rugby_Sky_IPad.png", {512, 660}, 0}, {"Rugby_Bulding.png", {475, 580}, 0},
      {"Cat_Face.png", {264, 590}, 0}, {"Cat_Hand.png", {264, 574}, 0},
      {"Rugby_Leaves1.png", {28, 742}, 0}, {"Rugby_Leaves2.png", {969, 737}, 0},
      {"Rugby_Bg_IPad.png", {512, 384}, 2}, {"Rugby_Net.png", {519, 576}, 2}},
     {"Rugby_Char1_1.png", {870, 515}, 10}, {"Rugby_Char2_1.png", {170, 515}, 10},
     {{870, 505}, {165, 505}}, "Rugby_Ball_Game.png", "Rugby_Throw.m4a", "Rugby_Hand1.png", {0.4f, 0.65f}},
    {SportKind::Tennis, "Tumblekin_Tennis_PlayArea",
     {{"Tennis_Sky_IPad.png", {512, 606}, 0}, {"Tennis_Bg_IPad.png", {512, 384}, 0},
      {"Tennis_Net_IPad.png", {512, 384}, 0}},
     {"Tennis_Machine.png", {870, 515}, 0}, {"Tennis_Machine.png", {170, 515}, 0},
     {{849, 533}, {196, 535}}, "Tennis_Ball_Game.png", "Teniss_Hit.m4a", "Tennis_Racket_Game.png", {0.4f, 0.65f}},
};
// clang-format on

class SportLooks : public ::testing::TestWithParam<SportLook> {};

// Runs once for each row of kLooks. The still picture is checked first, before startPlay, while
// the projectiles are at home; a single catch then supplies the sound and the effect.
TEST_P(SportLooks, ScreenNameSceneryThrowersHomesCatchSoundAndCatchEffect) {
    const SportLook& look = GetParam();
    SportsFixture f;
    f.start(look.sport);
    std::vector<std::string> hostCalls;
    // Method and argument are joined by a space, so a call with an empty argument keeps a trailing
    // one, as in "mainScreenFalse ".
    for (const shell_test::HostCall& call : shell_test::hostCalls(*f.t))
        hostCalls.push_back(call.method + " " + call.arg);
    EXPECT_THAT(hostCalls,
                ElementsAre("mainScreenFalse ", std::string("sendScreen ") + look.screen));
    for (const Picture& p : look.scenery) {
        const auto shown = f.layerSprites(p.image);
        // Any match will do, because one image can stand in several places: BasketBall_Bg_IPad.png
        // is expected at z 0 and again at z 2.
        EXPECT_TRUE(std::any_of(
            shown.begin(), shown.end(),
            [&](engine::Sprite* s) { return s->position() == p.at && s->zOrder() == p.z; }))
            << p.image << " at " << p.at.x << "," << p.at.y << " z " << p.z;
        // Counts how often the table itself lists the image, so that extra copies on the layer
        // fail. BasketBall_Leaves.png has two rows, hence exactly two sprites.
        const auto times = std::count_if(look.scenery.begin(), look.scenery.end(),
                                         [&](const Picture& q) { return q.image == p.image; });
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(times)) << p.image;
    }
    for (int side : {1, 2}) {
        const Picture& expected = side == 1 ? look.right : look.left;
        const engine::Sprite& body = f.game().thrower(side).character();
        EXPECT_EQ(body.position(), expected.at);
        EXPECT_EQ(body.zOrder(), expected.z);
        EXPECT_EQ(body.isFlipX(), side == 2);
        EXPECT_EQ(f.game().thrower(side).home(), look.home[side - 1]);
        EXPECT_EQ(f.game().thrower(side).projectile(0).position(), look.home[side - 1]);
        // Slot 7 of the pool carries the variant's bomb, while slot 6 just before it carries the
        // sport's ordinary ball.
        EXPECT_EQ(f.game().thrower(side).projectile(7).imageName(),
                  f.game().variant().throwers.bomb);
        EXPECT_EQ(f.game().thrower(side).projectile(6).imageName(), look.ball);
    }
    EXPECT_EQ(f.tutorialBall()->imageName(), look.ball);

    f.startPlay();
    // Drops what was logged up to here, so the catch sound must come from the play that follows.
    f.t->events().clear();
    auto hit = f.catchOne(false);
    ASSERT_TRUE(hit);
    EXPECT_THAT(f.soundsButTicks(), Contains(look.catchSound));
    bool handShown = false;
    for (engine::Node* n : f.layer().children()) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        // The effect is recognised by standing at the catch point with z order 100. The layer may
        // hold nodes that are not sprites, for which the cast gives null.
        if (s && n->position() == hit->at && n->zOrder() == 100) {
            handShown = true;
            EXPECT_EQ(s->anchorPoint(), look.handAnchor);
            EXPECT_EQ(s->isFlipX(), hit->side == 2);
        }
    }
    EXPECT_TRUE(handShown) << look.hand;
}

// The sport's name becomes the test's suffix, so names must be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Sports, SportLooks, ::testing::ValuesIn(kLooks), [](const auto& info) {
    return std::string(sport(info.param.sport).name);
});

TEST(SportRules, TennisMachinesPopAndSwellAtEveryThrowAndTheirBallsAreNeverHidden) {
    SportsFixture f;
    f.start(SportKind::Tennis);
    for (int i = 0; i < Thrower::kPool; ++i) {
        EXPECT_TRUE(f.game().thrower(1).projectile(i).isVisible());
        // The z order repeats every eight slots: slot 7 has 7, and a slot 8 would begin again at
        // 0.
        EXPECT_EQ(f.game().thrower(1).projectile(i).zOrder(), i % 8);
    }
    f.startPlay();
    f.t->events().clear();
    const engine::Sprite& machine = f.game().thrower(1).character();
    float biggest = 0;
    // Ten seconds at 60 frames a second, stepped singly so that neither a short swell nor a ball
    // hidden for one frame is missed.
    for (int frame = 0; frame < 10 * 60; ++frame) {
        f.t.sim.frames(1);
        biggest = std::max(biggest, machine.scaleX());
        for (int i = 0; i < Thrower::kPool; ++i)
            ASSERT_TRUE(f.game().thrower(2).projectile(i).isVisible());
    }
    // The tolerance allows for the peak falling between two frames.
    EXPECT_NEAR(biggest, 1.2f, 0.02f);
    // Every throw of either machine pops: about 8 a side in 10 s.
    const auto pops = f.count("Tennis_Machine Ball_Throw.m4a");
    // Two machines at about 8 throws make 16, and the bounds leave 4 either way.
    EXPECT_GE(pops, 12u);
    EXPECT_LE(pops, 20u);
}

TEST(SportRules, TheRugbyCatDucksBehindItsPawsEveryFourAndAHalfSeconds) {
    SportsFixture f;
    f.start(SportKind::Rugby);
    engine::Sprite* face = f.sprite("Cat_Face.png");
    engine::Sprite* paws = f.sprite("Cat_Hand.png");
    ASSERT_TRUE(face && paws);
    // Both pictures have z order 0 in the table, so their order among the layer's children decides
    // which is drawn on top.
    EXPECT_GT(std::find(f.layer().children().begin(), f.layer().children().end(), paws),
              std::find(f.layer().children().begin(), f.layer().children().end(), face))
        << "the paws are drawn in front of the face";
    // One frame short of 3.5 s the face is down, 40 points below its resting height of 590.
    f.t.sim.wait(3.5 - kFrame);
    EXPECT_EQ(face->position(), (engine::Vec2{264, 550}));
    f.t.sim.wait(1.0);
    EXPECT_EQ(face->position(), (engine::Vec2{264, 590}));
    // A whole period after the last look, at 9 s less a frame, the cycle is at the same point and
    // the face is up again.
    f.t.sim.wait(4.5);
    EXPECT_EQ(face->position(), (engine::Vec2{264, 590}));
}

TEST(SportRules, FootballShrinksEachSidesBallsItsOwnWayAndRugbySendsThemBehindTheGoal) {
    for (SportKind kind : {SportKind::FootBall, SportKind::Rugby}) {
        for (int side : {1, 2}) {
            SportsFixture f;
            f.start(kind);
            f.startPlay();
            std::optional<Target> hit;
            // Either side may make the catch, so up to ten are tried until the wanted side has
            // one; the assertion below stops the test if none did.
            for (int n = 0; n < 10 && (!hit || hit->side != side); ++n)
                hit = f.catchOne(false);
            ASSERT_TRUE(hit && hit->side == side);
            // A reference to the pooled sprite, so the checks after the wait follow the same ball.
            const engine::Sprite& ball = f.game().thrower(side).projectile(hit->index);
            const bool rugby = kind == SportKind::Rugby;
            // The condition groups as (rugby && side == 2): only the left rugby thrower's ball has
            // 20, the other three cases 30.
            EXPECT_EQ(ball.zOrder(), rugby && side == 2 ? 20 : 30) << "at the catch";
            f.t.sim.wait(1.0);
            const float shrunk = rugby ? 0.7f : (side == 1 ? 0.3f : 0.5f);
            EXPECT_NEAR(ball.scaleX(), shrunk, 0.01f);
            // Rugby's z 1 lies under Rugby_Net.png at z 2, which puts the ball behind the goal; a
            // football stays at 30, in front of its net.
            EXPECT_EQ(ball.zOrder(), rugby ? 1 : 30) << "after the first move";
        }
    }
}

}  // namespace
