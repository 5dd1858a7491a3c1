// The catch-and-dodge game as a player meets it: the tutorial ball and its arrow, the countdown,
// the clock, the two throwers' fixed paces and their share of bombs, aimed catches and bombs,
// the cheers, the ways out, and the fixes to reused projectiles.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/nodes/progress_timer.h"
#include "tests/game/sports_fixture.h"

namespace {

using namespace sports_test;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Lt;

// Simulated time drives these games: the fixture runs frames and taps, and the tests read the
// throwers, the layer's sprites and the event log. EverySport opens each sport at its tutorial
// ball and leaves the start of play to the test, while Catching begins basketball after Go with an
// empty log; the remaining tests build their own fixture. Side 1 is the right thrower and side 2
// the left one, each with a pool of projectiles that are used again. The flight flag and the
// visible sprite are separate: a caught ball loses its flag at once but can stay in view.
constexpr double kFrame = 1.0 / 60.0;
const std::set<std::string> kCheers = {
    "Awesome.m4a",    "Clever.m4a",     "Cool.m4a",       "Excelent.m4a", "Nice Doing.m4a",
    "Nice Going.m4a", "Phenomenal.m4a", "Superb.m4a",     "Sweet.m4a",    "Thats Perfect.m4a",
    "Very Good.m4a",  "Well Done.m4a",  "Wonderfull.m4a", "Wow.m4a",
};

std::string caseName(const ::testing::TestParamInfo<Sport>& info) {
    return info.param.name;
}

class EverySport : public ::testing::TestWithParam<Sport> {
  protected:
    SportsFixture f;
    void SetUp() override { f.start(GetParam().kind); }
};

// ---- the tutorial and the countdown ----

TEST_P(EverySport, TheTutorialBallWaitsUnderItsArrowAndItsTapStartsTheCountdown) {
    const auto& tutorial = f.game().variant().tutorial;
    engine::Sprite* ball = f.tutorialBall();
    engine::Sprite* arrow = f.sprite("arrow_image.png");
    ASSERT_TRUE(ball && arrow);
    // 1.9 s lies between the end of the jump at 0.3 + 1.5 = 1.8 s and the arrow at 2 s; the
    // further 0.2 s passes the latter.
    f.t.sim.wait(1.9);
    EXPECT_EQ(ball->position(), tutorial.to) << "at rest after the 0.3 s wait and 1.5 s jump";
    EXPECT_FALSE(arrow->isVisible());
    f.t.sim.wait(0.2);
    EXPECT_TRUE(arrow->isVisible()) << "the arrow shows after 2 s";
    EXPECT_EQ(arrow->rotation(), -50);

    // Nothing starts on its own.
    f.t.sim.wait(10);
    EXPECT_EQ(f.count("Three_3.m4a"), 0u);
    EXPECT_EQ(f.shown("countdown"), 3);
    EXPECT_TRUE(f.targets().empty());

    const double tap = f.now();
    const engine::Vec2 touched = engine::Simulator::centreOf(*ball);
    f.tapAt(touched);
    // Compared exactly: the sound must carry the very time of the tap, not that of a later frame.
    EXPECT_EQ(f.timesOf(f.game().variant().catching.sound), std::vector<double>{tap});
    EXPECT_FALSE(arrow->isVisible());
    // The catch effect of the right thrower's first hand stands at the touch.
    engine::Sprite* hand = f.sprite(f.game().variant().catching.hand);
    EXPECT_EQ(hand->position(), touched);

    f.t.sim.wait(4.1);
    // Holds if the sound was played exactly once and within one and a half frames of its moment;
    // the size is tested first so that times[0] exists.
    auto near = [&](const std::string& sound, double after) {
        auto times = f.timesOf(sound);
        return times.size() == 1 && std::abs(times[0] - (tap + after)) < 1.5 * kFrame;
    };
    EXPECT_TRUE(near("Three_3.m4a", 1));
    EXPECT_TRUE(near("Two_2.m4a", 2));
    EXPECT_TRUE(near("One_1.m4a", 3));
    EXPECT_TRUE(near("Whistel.m4a", 4));
    EXPECT_TRUE(near("Go.m4a", 4));
    EXPECT_EQ(f.shown("countdown"), 0);
}

TEST_P(EverySport, NothingFliesBeforeGoAndTheCountdownShowsEachNumber) {
    f.tapTutorialBall();
    // Found by the image it holds before the countdown; the pointer is kept, since the same sprite
    // then changes its image from number to number.
    engine::Sprite* count = f.sprite("Count_1.png");
    ASSERT_NE(count, nullptr);
    std::vector<std::string> shownCounts;
    std::vector<int> firstOpacity, fullestOpacity;
    while (f.count("Go.m4a") == 0) {
        f.t.sim.frames(1);
        EXPECT_TRUE(f.targets().empty()) << "at " << f.now();
        // Clear and idle at first, it shows itself at the first number.
        if (!count->isVisible() || f.count("Three_3.m4a") == 0)
            continue;
        // A new image opens a new entry: its opacity on that first frame is noted, and the highest
        // opacity is gathered over the frames that follow.
        if (shownCounts.empty() || shownCounts.back() != count->imageName()) {
            shownCounts.push_back(count->imageName());
            firstOpacity.push_back(count->opacity());
            fullestOpacity.push_back(0);
        }
        fullestOpacity.back() = std::max<int>(fullestOpacity.back(), count->opacity());
    }
    EXPECT_THAT(shownCounts, ElementsAre("Count_3.png", "Count_2.png", "Count_1.png"));
    // Each number fades in from clear, not only the first.
    EXPECT_THAT(firstOpacity, Each(Lt(64)));
    EXPECT_THAT(fullestOpacity, Each(255));
}

// ---- a whole game left alone ----

// When each projectile of a side comes into view (a throw), over the time watched.
struct Throws {
    std::map<int, std::vector<double>> times;  // by side
    int balls = 0, bombs = 0;
};

// Runs the game frame by frame and counts a throw each time a projectile goes from unseen to seen.
// A map entry starts as false, so one already in view at the first frame counts too.
Throws watchThrows(SportsFixture& f, double seconds) {
    Throws seen;
    std::map<std::pair<int, int>, bool> wasShown;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        f.t.sim.frames(1);
        for (int side : {1, 2}) {
            for (int i = 0; i < Thrower::kPool; ++i) {
                const engine::Sprite& p = f.game().thrower(side).projectile(i);
                const bool shown = p.isVisible() && p.scaleX() > 0;
                if (shown && !wasShown[{side, i}]) {
                    seen.times[side].push_back(f.now());
                    (Thrower::isBomb(i) ? seen.bombs : seen.balls)++;
                }
                wasShown[{side, i}] = shown;
            }
        }
    }
    return seen;
}

TEST_P(EverySport, EachSideThrowsAtItsOwnFixedPaceAboutOneBombInThreeUntilTimeUp) {
    f.startPlay();
    const double go = f.now();
    // Covers the 61 ticks up to time-up and a few seconds beyond, so a throw made too late would
    // be recorded.
    Throws seen = watchThrows(f, 66);
    const auto timeUp = f.timesOf("Clock_Tick.m4a");
    ASSERT_EQ(timeUp.size(), 60u);
    const double lastTick = timeUp.back();

    for (int side : {1, 2}) {
        const auto& times = seen.times[side];
        // Even at 1.5 s a throw a minute holds about 40, so 30 leaves room; it also makes sure
        // times[1] exists.
        ASSERT_GE(times.size(), 30u) << "side " << side;
        EXPECT_GE(times.front(), go + 1.0 - kFrame);
        // The pace is taken from the first gap and each later gap must match it, so a pace drawn
        // anew for each throw would fail.
        const double pace = times[1] - times[0];
        EXPECT_GE(pace, 1.0 - kFrame);
        EXPECT_LT(pace, 1.5 + kFrame);
        for (std::size_t k = 1; k < times.size(); ++k)
            EXPECT_NEAR(times[k] - times[k - 1], pace, 1.5 * kFrame) << "side " << side;
        // The last throw comes before time-up, a second after the last tick.
        EXPECT_LT(times.back(), lastTick + 1.0);
    }
    EXPECT_NE(seen.times[1][1] - seen.times[1][0], seen.times[2][1] - seen.times[2][0])
        << "the two paces are drawn apart";
    // About 0.3 is expected: one pick in five goes to a bomb, and the other four fifths hit one of
    // the 3 bombs among 24, 0.2 + 0.8 * 3 / 24. The limits leave room for chance.
    const double share = static_cast<double>(seen.bombs) / (seen.bombs + seen.balls);
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.42);
    EXPECT_EQ(f.score(), 0) << "a projectile nobody taps costs nothing";
}

TEST_P(EverySport, TheClockEmptiesAtGoCountsDownAndTurnsRedThenTimeIsUpOnTheSixtyFirstTick) {
    f.tapTutorialBall();
    engine::ProgressTimer* ring = nullptr;
    for (engine::Node* n : f.layer().children()) {
        if (auto* timer = dynamic_cast<engine::ProgressTimer*>(n))
            ring = timer;
    }
    engine::Label* seconds = f.label("LiquidCrystal-Bold");
    ASSERT_TRUE(ring && seconds);
    EXPECT_EQ(ring->percentage(), 100) << "full until Go";
    ASSERT_TRUE(f.waitUntil([&] { return f.count("Go.m4a") > 0; }, 6));
    const double go = f.now();
    f.t.sim.frames(1);
    EXPECT_LT(ring->percentage(), 1);
    EXPECT_EQ(seconds->string(), "60");

    // One frame has already run since Go, so this ends exactly one second after it.
    f.t.sim.wait(1.0 - kFrame);
    EXPECT_EQ(seconds->string(), "59");
    EXPECT_EQ(f.secondsLeft(), 59);
    f.t.sim.wait(29);
    EXPECT_NEAR(ring->percentage(), 50, 1);
    f.t.sim.wait(19);  // 11 left
    EXPECT_EQ(seconds->string(), "11");
    EXPECT_EQ(seconds->color(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(f.count("Hurry_Up.m4a"), 0u);
    // At 10 seconds left the digits turn red and the voice speaks once; the check at 11 pins the
    // change to this very second.
    f.t.sim.wait(1);
    EXPECT_EQ(seconds->color(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(f.timesOf("Hurry_Up.m4a").size(), 1u);
    f.t.sim.wait(10);
    EXPECT_EQ(seconds->string(), "0");
    EXPECT_EQ(f.count("Clock_Tick.m4a"), 60u);
    Lines lastWords;
    for (const std::string& s : f.sounds()) {
        // Picks the spoken seconds, such as 5_Five.m4a, by a digit followed by an underscore. The
        // length is tested before s[1] is read, and isdigit needs an unsigned char value.
        if (s.size() > 2 && s[1] == '_' && std::isdigit(static_cast<unsigned char>(s[0])))
            lastWords.push_back(s);
    }
    EXPECT_THAT(lastWords,
                ElementsAre("5_Five.m4a", "4_Four.m4a", "3_Three.m4a", "2_Two.m4a", "1_One.m4a"));

    // Null for a sport without a time-up voice, in which case the sound must not be heard.
    const char* voice = f.game().variant().end.timeUpVoice;
    f.t.sim.wait(1);
    EXPECT_EQ(f.count("Clock_Tick.m4a"), 60u) << "the 61st tick only calls time";
    EXPECT_EQ(f.count("Lets_See_Who_Is_The_Best.m4a"), voice ? 1u : 0u);
    EXPECT_FALSE(f.popUpOpen());
    f.t.sim.wait(3);
    EXPECT_TRUE(f.popUpOpen());
    // 60 s of play, 1 s for the last tick and 3 s until the pop-up make 64.
    EXPECT_NEAR(f.now() - go, 64, 2 * kFrame);
    EXPECT_EQ(f.secondsLeft(), 0);
}

TEST_P(EverySport, EachSideLandsInItsOwnRangeAndIsFreedTwoAndAHalfSecondsAfterTheThrow) {
    // Landing x from / to, the right thrower's then the left one's.
    struct Range {
        float from, to;
    };
    const bool basketball = GetParam().kind == SportKind::BasketBall;
    const Range ranges[2] = {basketball ? Range{0, 900} : Range{0, 675},
                             basketball ? Range{124, 1024} : Range{100, 768}};
    f.startPlay();
    struct Flight {
        // -1 means not flying; the flight is set back to it when the projectile is freed, so that
        // its next throw is measured anew.
        double thrown = -1;
        bool landed = false;
    };
    std::map<std::pair<int, int>, Flight> flying;
    std::map<int, std::vector<float>> landings;
    std::vector<double> lengths;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        f.t.sim.frames(1);
        for (int side : {1, 2}) {
            const Thrower& thrower = f.game().thrower(side);
            for (int i = 0; i < Thrower::kPool; ++i) {
                Flight& flight = flying[{side, i}];
                const engine::Vec2 at = thrower.projectile(i).position();
                if (thrower.inFlight(i) && flight.thrown < 0)
                    flight = {f.now(), false};
                // y = -149.9 lies below the canvas; the landed flag keeps one flight from adding a
                // landing on each later frame.
                if (flight.thrown >= 0 && !flight.landed && at.y <= -149.9f) {
                    flight.landed = true;
                    landings[side].push_back(at.x);
                }
                if (!thrower.inFlight(i) && flight.thrown >= 0) {
                    lengths.push_back(f.now() - flight.thrown);
                    flight = {};
                }
            }
        }
    }
    for (int side : {1, 2}) {
        const auto [from, to] = ranges[side - 1];
        const float spread = to - from;
        const auto& xs = landings[side];
        // Thirty seconds at the slowest pace of 1.5 s give at most 20 throws, and the last ones
        // have not landed yet, hence 15. minmax_element below also needs a filled list.
        ASSERT_GE(xs.size(), 15u) << "side " << side;
        const auto [lowest, highest] = std::minmax_element(xs.begin(), xs.end());
        EXPECT_GE(*lowest, from) << "side " << side;
        EXPECT_LT(*highest, to) << "side " << side;
        // The whole range is used: a narrower or shifted one shows.
        EXPECT_LT(*lowest, from + 0.2f * spread) << "side " << side;
        // For basketball's right thrower, range 0 to 900, one landing must lie below 180 and one
        // above 720.
        EXPECT_GT(*highest, from + 0.8f * spread) << "side " << side;
    }
    ASSERT_FALSE(lengths.empty());
    for (double length : lengths)
        EXPECT_NEAR(length, 2.5, 1.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Sports, EverySport, ::testing::ValuesIn(kSports), caseName);

// ---- catching ----

class Catching : public ::testing::Test {
  protected:
    SportsFixture f;
    void SetUp() override {
        f.start(SportKind::BasketBall);
        f.startPlay();
        f.t->events().clear();
    }
    std::size_t cheers() {
        std::size_t n = 0;
        for (const std::string& s : f.sounds())
            n += kCheers.count(s);
        return n;
    }
};

TEST_F(Catching, ABallScoresTenShowsAHandAndFliesIntoTheHoop) {
    auto hit = f.catchOne(false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(f.score(), 10);
    EXPECT_THAT(f.soundsButTicks(), ElementsAre("Basketball_Ring.m4a"));
    // Hand number index mod 8 of the side's hands stands at the touch.
    std::vector<engine::Sprite*> sideHands;
    for (engine::Sprite* h : f.layerSprites("BasketBall_Hand1.png"))
        sideHands.push_back(h);
    for (engine::Sprite* h : f.layerSprites("BasketBall_Hand2.png"))
        sideHands.push_back(h);
    bool handAtTouch = false;
    for (engine::Sprite* h : sideHands)
        handAtTouch = handAtTouch || (h->position() == hit->at && h->isFlipX() == (hit->side == 2));
    EXPECT_TRUE(handAtTouch);

    const engine::Sprite& ball = f.game().thrower(hit->side).projectile(hit->index);
    // Freed at the catch although it still flies to the hoop; its sprite is followed from here on,
    // not the flag.
    EXPECT_FALSE(f.game().thrower(hit->side).inFlight(hit->index));
    // Stops one frame short of 1 s to see the ball over the hoop before the next frame changes its
    // order.
    f.t.sim.wait(1.0 - kFrame);
    EXPECT_EQ(ball.position(), (engine::Vec2{510, 710})) << "over the hoop after 1 s";
    EXPECT_NEAR(ball.scaleX(), 0.7f, 0.01f);
    f.t.sim.frames(1);
    EXPECT_EQ(ball.zOrder(), 20) << "between the net's back and front";
    f.t.sim.wait(1.6);
    EXPECT_FALSE(ball.isVisible());
    EXPECT_EQ(ball.position(), f.game().thrower(hit->side).home());
}

TEST_F(Catching, ABombCostsFiveNeverBelowZeroAndBlastsWhereItWasTapped) {
    auto bomb = f.catchOne(true);
    ASSERT_TRUE(bomb);
    // The game starts at 0, so the loss of 5 is cut off; the later ball and bomb give 10 - 5 = 5
    // and show the full cost.
    EXPECT_EQ(f.score(), 0) << "not below 0";
    EXPECT_THAT(f.soundsButTicks(), ElementsAre("BombBlast.m4a", "Refuse_Action.m4a"));
    const engine::Sprite& p = f.game().thrower(bomb->side).projectile(bomb->index);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.position(), f.game().thrower(bomb->side).home());
    bool blastAtTouch = false;
    for (int n = 1; n <= 14; ++n) {
        // The blast runs through fourteen images, so whichever one is showing now has to stand at
        // the touch.
        for (engine::Sprite* s : f.layerSprites("Bomb_Animation" + std::to_string(n) + ".png"))
            blastAtTouch = blastAtTouch || (s->isVisible() && s->position() == bomb->at);
    }
    EXPECT_TRUE(blastAtTouch);
    EXPECT_EQ(f.count("Bomb Blast Right", f.logs()), bomb->side == 2 ? 1u : 0u);

    ASSERT_TRUE(f.catchOne(false));
    ASSERT_TRUE(f.catchOne(true));
    EXPECT_EQ(f.score(), 5);
}

TEST_F(Catching, CheersFollowExactlyTheCatchesThatReachAMultipleOfTwentyOrFifteen) {
    // A bomb first, then two balls and a bomb, again and again, until the clock runs out.
    const bool pattern[] = {false, false, true};
    ASSERT_TRUE(f.catchOne(true));
    int checked = 0;
    for (int n = 0; f.secondsLeft() > 2; ++n) {
        // Each round of three adds 15, so the scores run 10, 20, 15, 25, 35, 30, 40: cheers come
        // at 20 and 40, but not at 15 and 30, which a bomb reached.
        const bool bomb = pattern[n % 3];
        const int before = f.score();
        const std::size_t cheersBefore = cheers();
        if (!f.catchOne(bomb, 5))
            break;
        const int after = f.score();
        EXPECT_EQ(after, bomb ? std::max(0, before - 5) : before + 10);
        const bool cheer = !bomb && (after % 20 == 0 || after % 15 == 0);
        EXPECT_EQ(cheers() - cheersBefore, cheer ? 1u : 0u) << "at " << after;
        ++checked;
    }
    // Guards against a loop that breaks off early, when a catch takes longer than 5 s to come, and
    // so checks next to nothing.
    EXPECT_GT(checked, 20);
    EXPECT_GT(cheers(), 3u);
}

TEST_F(Catching, ATouchOnAThrowerCatchesNothingEvenOverAProjectile) {
    std::optional<engine::Vec2> overBody;
    ASSERT_TRUE(f.waitUntil(
        [&] {
            for (int side : {1, 2}) {
                const Thrower& thrower = f.game().thrower(side);
                for (int i = 0; i < Thrower::kPool; ++i) {
                    engine::Vec2 c = engine::Simulator::centreOf(thrower.projectile(i));
                    // In flight and more than half grown, so without the thrower's body there the
                    // tap would count as a catch.
                    if (thrower.inFlight(i) && thrower.projectile(i).scaleX() > 0.5f &&
                        thrower.bodyContains(c))
                        overBody = c;
                }
            }
            return overBody.has_value();
        },
        5));
    f.tapAt(*overBody);
    EXPECT_EQ(f.score(), 0);
    EXPECT_THAT(f.soundsButTicks(), IsEmpty());
    EXPECT_EQ(f.marker()->position(), *overBody) << "the marker shows where the finger was";
}

TEST_F(Catching, OneTouchTakesEveryProjectileUnderItRightThrowerFirst) {
    std::vector<Target> under;
    engine::Vec2 at;
    ASSERT_TRUE(f.waitUntil(
        [&] {
            for (const Target& a : f.targets()) {
                for (const Target& b : f.targets()) {
                    const engine::Vec2 mid{(a.at.x + b.at.x) / 2, (a.at.y + b.at.y) / 2};
                    // The point midway must have at least two projectiles under it and lie off the
                    // throwers, as a touch on a body catches nothing.
                    if ((a.side != b.side || a.index != b.index) && !f.onABody(mid) &&
                        f.under(mid).size() >= 2 && (a.bomb || b.bomb || f.score() == 0)) {
                        at = mid;
                        under = f.under(mid);
                        return true;
                    }
                }
            }
            return false;
        },
        55));
    int expected = f.score();
    // The order decides the sum: from 0, a ball then a bomb gives 10 and 5, while a bomb then a
    // ball gives 0 and 10.
    for (const Target& t : under)  // side 1 by index, then side 2 by index
        expected = t.bomb ? std::max(0, expected - 5) : expected + 10;
    f.tapAt(at);
    EXPECT_EQ(f.score(), expected);
    for (const Target& t : under)
        EXPECT_FALSE(f.game().thrower(t.side).inFlight(t.index));
}

TEST_F(Catching, CatchesInTheThreeSecondsAfterTimeUpStillCount) {
    ASSERT_TRUE(f.waitUntil([&] { return f.count("Lets_See_Who_Is_The_Best.m4a") > 0; }, 62));
    // The limit of 2.4 s keeps the catch inside the 3 s between time-up and the pop-up.
    ASSERT_TRUE(f.catchOne(false, 2.4));
    EXPECT_EQ(f.score(), 10);
    EXPECT_FALSE(f.popUpOpen());
}

// ---- the ways out ----

TEST(SportsWayOut, TheBackKeyLeavesAtOnceSilentlyDuringTheCountdownAndDuringPlay) {
    for (double afterTap : {1.5, 10.0}) {
        SportsFixture f;
        f.start(SportKind::Rugby);
        f.tapTutorialBall();
        f.t.sim.wait(afterTap);
        f.t->events().clear();
        f.t.sim.back();
        f.t.sim.frames(1);
        EXPECT_EQ(f.sceneName(), "ChooseActivityView") << afterTap;
        EXPECT_THAT(f.events("scene", "name"), ElementsAre("ChooseActivityView"));
        EXPECT_EQ(f.count("Play area Button.m4a"), 0u);
    }
}

TEST(SportsWayOut, TheBackButtonClicksAndLeavesButNotThroughTheOpenPopUp) {
    SportsFixture f;
    f.start(SportKind::FootBall);
    f.t.sim.wait(1);
    ASSERT_TRUE(f.t.sim.tapImage("PopUp_Back.png"));
    f.t.sim.frames(1);
    EXPECT_EQ(f.sceneName(), "ChooseActivityView");
    EXPECT_EQ(f.count("Play area Button.m4a"), 1u);

    // With the pop-up open the dimmer takes the touch: only its buttons and the back key leave.
    f.start(SportKind::FootBall);
    f.startPlay();
    f.waitForPopUp();
    f.t->events().clear();
    // A touch that reaches the layer moves the marker, so an unmoved marker shows the dimmer took
    // it.
    const engine::Vec2 marked = f.marker()->position();
    ASSERT_TRUE(f.t.sim.tapImage("PopUp_Back.png"));
    f.t.sim.frames(1);
    EXPECT_EQ(f.sceneName(), "FootBall_PlayArea");
    EXPECT_EQ(f.marker()->position(), marked) << "the touch reached nothing behind the dimmer";
    EXPECT_THAT(f.soundsButTicks(), IsEmpty());
    f.t.sim.back();
    f.t.sim.frames(1);
    EXPECT_EQ(f.sceneName(), "ChooseActivityView");
}

// ---- picking what to throw ----

TEST(SportsPicks, TheBombShareGoesToTheFirstFreeBombAndToProjectileZeroWhenAllThreeFly) {
    SportsFixture f;
    f.start(SportKind::BasketBall);
    f.startPlay();
    // Asks 1000 times for the right thrower, without running a frame in between, and counts the
    // answers by index.
    auto answers = [&] {
        std::map<int, int> seen;
        for (int n = 0; n < 1000; ++n)
            ++seen[f.game().Complexity_Calculator(1)];
        return seen;
    };
    // One pick in five goes to a bomb, on top of the one in 24 of any projectile.
    std::map<int, int> free = answers();
    // Expected are about 200 + 800 / 24 = 233 for projectile 7, the first free bomb, and about 33
    // for a ball such as 0.
    EXPECT_GT(free[7], 150);
    EXPECT_LT(free[0], 80);

    const Thrower& right = f.game().thrower(1);
    // No frame runs between the throws, so nothing lands and is freed; the limit of 200 ends the
    // loop if a bomb never comes up. The method with Left in its name throws from the right
    // thrower.
    for (int n = 0; n < 200 && !(right.inFlight(7) && right.inFlight(15) && right.inFlight(23));
         ++n)
        f.game().Throw_Ball_and_Bomb_Left();
    ASSERT_TRUE(right.inFlight(7) && right.inFlight(15) && right.inFlight(23));
    std::map<int, int> busy = answers();
    // With the three bombs in flight their fifth falls to projectile 0, which now gets about 233,
    // and each bomb keeps about 33.
    EXPECT_GT(busy[0], 150);
    for (int bomb : Thrower::kBombs)
        EXPECT_LT(busy[bomb], 80) << bomb;
}

// ---- reused projectiles ----

TEST(SportsReuse, ATennisBallThrownAgainOnItsWayToTheNetStaysInPlay) {
    SportsFixture f;
    f.start(SportKind::Tennis);
    f.startPlay();
    auto hit = f.catchOne(false);
    ASSERT_TRUE(hit);
    const Thrower& thrower = f.game().thrower(hit->side);
    // Throw until the caught ball goes up again while it still flies to the net.
    for (int n = 0; n < 200 && !thrower.inFlight(hit->index); ++n) {
        if (hit->side == 1)
            f.game().Throw_Ball_and_Bomb_Left();
        else
            f.game().Throw_Ball_and_Bomb_Right();
    }
    ASSERT_TRUE(thrower.inFlight(hit->index));
    f.t.sim.wait(1.3);  // past the moment the old path would have hidden it
    const engine::Sprite& ball = thrower.projectile(hit->index);
    EXPECT_TRUE(ball.isVisible());
    // 1.3 s is well short of the 2.5 s a flight takes, so the flag must still be up.
    EXPECT_TRUE(thrower.inFlight(hit->index));
    EXPECT_NE(ball.position(), thrower.home());
}

TEST(SportsReuse, AProjectileStillSeenOrStillFlaggedIsNeverThrownOutsideTennis) {
    SportsFixture f;
    f.start(SportKind::BasketBall);
    f.startPlay();
    auto hit = f.catchOne(false);
    ASSERT_TRUE(hit);
    const Thrower& thrower = f.game().thrower(hit->side);
    const engine::Sprite& ball = thrower.projectile(hit->index);
    // Without a frame in between the ball stays in view, so none of the 200 throws may take it.
    for (int n = 0; n < 200; ++n) {
        if (hit->side == 1)
            f.game().Throw_Ball_and_Bomb_Left();
        else
            f.game().Throw_Ball_and_Bomb_Right();
    }
    EXPECT_FALSE(thrower.inFlight(hit->index)) << "visible on its way to the hoop";
    f.t.sim.wait(1.0 - kFrame);
    EXPECT_EQ(ball.position(), (engine::Vec2{510, 710})) << "still on its way";
}

}  // namespace
