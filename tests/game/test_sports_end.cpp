// The end of a sports game: the pop-up 3 s after time-up, the stars at each rating boundary with
// their timing, particles and sound, the result text and voices in every language, and the
// level and replay buttons.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/nodes/particle_system.h"
#include "engine/resources/font_lookup.h"
#include "tests/game/sports_fixture.h"

namespace {

using namespace sports_test;
using ::testing::ElementsAre;

// The tests play whole games in simulated time through SportsFixture: start opens a sport,
// startPlay gets to the play phase, playToScore catches up to a wanted score and waitForPopUp runs
// on to the end. What the pop-up did is then read from the layer's sprites, labels and particles
// and from the event log. The rating test measures times from the moment the sounds are stopped
// and steps frame by frame to see each star appear and land; the others look at the pop-up once it
// is open. Time comparisons allow for whole frames, hence this constant.
constexpr double kFrame = 1.0 / 60.0;
// One of these eight voices follows a success; which one is left open, so the test accepts each of
// them.
const std::set<std::string> kCongratulations = {
    "Keep up the good work.m4a", "Outstanding performance.m4a", "What a genius.m4a",
    "You are a Champ.m4a",       "You are a good sport.m4a",    "You are a shinning star.m4a",
    "you are a winner.m4a",      "you are amazing.m4a",
};
constexpr engine::Vec2 kStarAt[3] = {{346, 370}, {512, 405}, {678, 370}};

// Looks at the layer's direct children; the cast gives null for other nodes, which are passed
// over. The result keeps the child order, which the rating test relies on when it matches sparkle
// k with star k.
std::vector<engine::ParticleSystem*> particles(SportsFixture& f, const std::string& file) {
    std::vector<engine::ParticleSystem*> out;
    for (engine::Node* n : f.layer().children()) {
        auto* p = dynamic_cast<engine::ParticleSystem*>(n);
        if (p && p->fileName() == file)
            out.push_back(p);
    }
    return out;
}

// ---- the rating ----

struct RatingCase {
    // Must be a sum that balls at +10 and bombs at -5 can reach: 55 is six balls and one bomb, 245
    // is twenty-five balls and one bomb.
    int score;
    int stars;
};

class Rating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(Rating, EachBoundaryGivesItsStarsOneAfterAnotherWithParticlesAndASound) {
    const RatingCase& c = GetParam();
    SportsFixture f;
    f.start(SportKind::BasketBall);
    f.startPlay();
    ASSERT_TRUE(f.playToScore(c.score)) << "reached " << f.score();
    ASSERT_TRUE(f.waitUntil([&] { return f.timesOf("Clock_Tick.m4a").size() == 60; }, 70));
    // Dropped after the 60th tick, so the lists read below hold the sounds from time-up onwards
    // and none from the catches before.
    f.t->events().clear();
    f.waitForPopUp();
    // The zero point for the star times below; at(0) throws if the sounds were never stopped.
    const double opened = f.t->events().ofKind("sound-stop-all").at(0).time;
    EXPECT_NEAR(opened, f.now(), kFrame) << "every sound stops as the pop-up opens";

    auto fullStars = f.layerSprites("PopUp_Star_Fill.png");
    auto emptyStars = f.layerSprites("PopUp_Star_Blank.png");
    ASSERT_EQ(fullStars.size(), 3u);
    for (engine::Sprite* star : emptyStars)
        EXPECT_TRUE(star->isVisible());
    // Star k shows 0.4, 0.6 or 0.8 s in and lands 0.7 s later with its sparkle.
    std::vector<double> shownAt(3, -1), landedAt(3, -1);
    std::vector<int> firstOpacity(3, -1);
    // Two seconds are enough for three stars: the last shows at 0.8 s and lands at 1.5 s.
    while (f.now() < opened + 2) {
        f.t.sim.frames(1);
        for (std::size_t k = 0; k < 3; ++k) {
            if (shownAt[k] < 0 && fullStars[k]->isVisible()) {
                shownAt[k] = f.now() - opened;
                firstOpacity[k] = fullStars[k]->opacity();
            }
            // A star has landed when it is visible at full scale and a sparkle exists. After the
            // first sparkle that last condition holds for the later stars too, so their scale
            // decides.
            if (landedAt[k] < 0 && !particles(f, "Star_Given_Particals.plist").empty() &&
                fullStars[k]->isVisible() && fullStars[k]->scaleX() == 1.0f)
                landedAt[k] = f.now() - opened;
        }
    }
    const double delays[3] = {0.4, 0.6, 0.8};
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k < c.stars) {
            EXPECT_NEAR(shownAt[i], delays[k], 1.5 * kFrame) << "star " << k + 1;
            EXPECT_NEAR(landedAt[i], delays[k] + 0.7, 1.5 * kFrame) << "star " << k + 1;
            EXPECT_LT(firstOpacity[i], 64) << "star " << k + 1 << " fades in";
            EXPECT_EQ(fullStars[i]->opacity(), 255) << "star " << k + 1;
        } else {
            EXPECT_LT(shownAt[i], 0) << "star " << k + 1;
        }
    }
    auto sparkles = particles(f, "Star_Given_Particals.plist");
    ASSERT_EQ(sparkles.size(), static_cast<std::size_t>(c.stars));
    for (std::size_t k = 0; k < sparkles.size(); ++k) {
        EXPECT_EQ(sparkles[k]->position(), kStarAt[k]);
        EXPECT_EQ(sparkles[k]->zOrder(), 70);
    }
    const auto starSounds = f.timesOf("Game_Complete_Star.m4a");
    ASSERT_EQ(starSounds.size(), static_cast<std::size_t>(c.stars));
    for (std::size_t k = 0; k < starSounds.size(); ++k)
        EXPECT_NEAR(starSounds[k] - opened, delays[k] + 0.7, 1.5 * kFrame);

    const bool success = c.stars > 0;
    auto confetti = particles(f, "Complette_Particals.plist");
    EXPECT_EQ(confetti.size(), success ? 1u : 0u);
    if (success) {
        EXPECT_EQ(confetti[0]->position(), (engine::Vec2{384, 512}));
        EXPECT_EQ(confetti[0]->zOrder(), 1000);
    }
    engine::Label* result = f.label("BradBunR");
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->string(), success ? "Level Completed" : "Level Failed");
    EXPECT_EQ(result->fontSize(), 50);
    // With the star sounds and the time-up voice taken out, what is left is the verdict: one
    // congratulation, or the two failure sounds in order.
    Lines voices = f.soundsButTicks();
    std::erase(voices, "Game_Complete_Star.m4a");
    std::erase(voices, "Lets_See_Who_Is_The_Best.m4a");  // time-up, on the last tick
    if (success) {
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_TRUE(kCongratulations.contains(voices[0])) << voices[0];
    } else {
        EXPECT_THAT(voices, ElementsAre("You_Can_Do_Better.m4a", "Level_Fail.m4a"));
    }
}

// Scores move in steps of 5, so each pair holds the last score below a limit and the limit itself:
// 55 and 60, 115 and 120, 245 and 250.
INSTANTIATE_TEST_SUITE_P(Boundaries, Rating,
                         ::testing::Values(RatingCase{55, 0}, RatingCase{60, 1}, RatingCase{115, 1},
                                           RatingCase{120, 2}, RatingCase{245, 2},
                                           RatingCase{250, 3}),
                         [](const auto& info) { return std::to_string(info.param.score); });

// ---- the result text ----

struct TextCase {
    const char* name;
    SportKind sport;
    const char* language;
    int score;
    const char* text;
    float size;
};

class ResultText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ResultText, SaysHowItWentInTheDeviceLanguageOnlyForABasketballSuccess) {
    const TextCase& c = GetParam();
    SportsFixture f(1, c.language);
    f.start(c.sport);
    f.startPlay();
    ASSERT_TRUE(f.playToScore(c.score));
    f.waitForPopUp();
    engine::Label* result = f.label("BradBunR");
    EXPECT_EQ(result->string(), c.text);
    EXPECT_EQ(result->fontSize(), c.size);
    EXPECT_EQ(result->color(), (engine::Color3B{122, 67, 3}));
    EXPECT_EQ(result->position(), (engine::Vec2{512, 565}));
    // Below 60 points there is no star, so the game counts as failed and its voice plays once.
    EXPECT_EQ(f.count("You_Can_Do_Better.m4a"), c.score < 60 ? 1u : 0u);
}

// German gets the English text, as do the other sports and each failure; the Russian success is
// set at 40 instead of 50.
INSTANTIATE_TEST_SUITE_P(
    Languages, ResultText,
    ::testing::Values(
        TextCase{"basketball_ja", SportKind::BasketBall, "ja", 60, "レベル 完成した", 50},
        TextCase{"basketball_ru", SportKind::BasketBall, "ru", 60, "уровень доделанный", 40},
        TextCase{"basketball_es", SportKind::BasketBall, "es", 60, "nivel terminado", 50},
        TextCase{"basketball_de", SportKind::BasketBall, "de", 60, "Level Completed", 50},
        TextCase{"football_ja", SportKind::FootBall, "ja", 60, "Level Completed", 50},
        TextCase{"rugby_ru", SportKind::Rugby, "ru", 60, "Level Completed", 50},
        TextCase{"tennis_es", SportKind::Tennis, "es", 60, "Level Completed", 50},
        TextCase{"failed_en", SportKind::BasketBall, "en", 0, "Level Failed", 50},
        TextCase{"failed_ja", SportKind::BasketBall, "ja", 0, "Level Failed", 50},
        TextCase{"failed_ru", SportKind::BasketBall, "ru", 0, "Level Failed", 50},
        TextCase{"failed_es", SportKind::BasketBall, "es", 0, "Level Failed", 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultTextFonts, JapaneseAndRussianAreDrawnInFontsThatHaveThem) {
    for (const char* language : {"ja", "ru"}) {
        SportsFixture f(1, language);
        f.start(SportKind::BasketBall);
        f.startPlay();
        ASSERT_TRUE(f.playToScore(60));
        f.waitForPopUp();
        engine::Label* result = f.label("BradBunR");
        ASSERT_EQ(result->lines().size(), 1u);
        // A line may be split into runs with different fonts, so each run is checked against the
        // font it names.
        for (const engine::TextRun& run : result->lines()[0]) {
            const engine::FontCoverage& font = f.t->fonts().coverage(run.font);
            std::u32string missing;
            for (std::size_t at = 0; at < run.text.size();) {
                // Decode one UTF-8 character.
                const auto lead = static_cast<unsigned char>(run.text[at]);
                // The lead byte alone gives the length, so the text must be well-formed UTF-8:
                // 0xE3, which opens レ, lies below 0xF0 and means three bytes.
                const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                // The mask drops the length bits: for three bytes 0x7F >> 3 is 0x0F, which leaves
                // 3 of 0xE3. The loop adds six bits from each further byte, so E3 83 AC becomes
                // 0x30EC.
                char32_t c = n == 1 ? lead : lead & (0x7F >> n);
                for (std::size_t k = 1; k < n; ++k)
                    c = c << 6 | (static_cast<unsigned char>(run.text[at + k]) & 0x3F);
                if (!font.covers(c))
                    missing += c;
                at += n;
            }
            EXPECT_TRUE(missing.empty()) << language << " in " << run.font;
        }
    }
}

// ---- leaving the pop-up ----

class PopUpButtons : public ::testing::TestWithParam<Sport> {};

TEST_P(PopUpButtons, ReplayStartsTheSameSportAfreshAndLevelGoesToTheActivityChooser) {
    SportsFixture f;
    f.start(GetParam().kind);
    f.startPlay();
    // A caught ball makes the score 10, so the 0 after the replay shows a reset.
    ASSERT_TRUE(f.catchOne(false));
    f.waitForPopUp();
    f.t->events().clear();
    ASSERT_TRUE(f.t.sim.tapImage("PopUp_Replay.png"));
    f.t.sim.frames(1);
    EXPECT_EQ(f.sceneName(), GetParam().name);
    EXPECT_THAT(f.events("scene", "name"), ElementsAre(GetParam().name));
    EXPECT_EQ(f.count("Play area Button.m4a"), 1u);
    EXPECT_EQ(f.score(), 0);
    EXPECT_EQ(f.shown("countdown"), 3);
    EXPECT_EQ(f.secondsLeft(), 60);
    EXPECT_FALSE(f.popUpOpen());
    EXPECT_NE(f.tutorialBall(), nullptr);

    f.startPlay();
    f.waitForPopUp();
    f.t->events().clear();
    ASSERT_TRUE(f.t.sim.tapImage("PopUp_Level.png"));
    f.t.sim.frames(1);
    EXPECT_EQ(f.sceneName(), "ChooseActivityView");
    EXPECT_EQ(f.count("Play area Button.m4a"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sports, PopUpButtons, ::testing::ValuesIn(kSports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
