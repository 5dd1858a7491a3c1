/*
 * Builds the end-of-game pop-up from nodes that the scene owns and keeps raw pointers to them, so
 * build() has to run before close() or open(). open() shows the parts, drops a full star for each
 * threshold reached and then takes either the failure or the success branch. The two button
 * actions pulse the button and open another scene. The board and the text are stretched per axis,
 * while buttons, stars and particles use the mean factor and so keep their proportions.
 */
#include "Classes/sports/game_over_popup.h"

#include <string>

#include "Classes/shell/scenes.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/press_pulse.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

namespace {

// Blank and full stars share these centres, so a full star comes to rest exactly on its blank one.
// The index matches kStarThresholds.
constexpr Vec2 kStarAt[3] = {{346, 370}, {512, 405}, {678, 370}};
// Seconds before each star starts. The starts are 0.2 s apart but a fall takes 0.7 s, so the falls
// overlap; the third star lands at 0.8 + 0.7 = 1.5 s.
constexpr float kStarDelay[3] = {0.4f, 0.6f, 0.8f};
constexpr Color3B kResultColour{122, 67, 3};
constexpr const char* kButtonSound = "Play area Button.m4a";

struct ResultText {
    const char* language;  // two letters
    const char* text;
    float size;
};
constexpr ResultText kLevelCompleted{"", "Level Completed", 50};
constexpr ResultText kLevelFailed{"", "Level Failed", 50};
// A language without a row keeps the English text. Each row also brings its own font size.
constexpr ResultText kLocalisedSuccess[] = {
    {"ja", "レベル 完成した", 50},
    {"ru", "уровень доделанный", 40},
    {"es", "nivel terminado", 50},
};

constexpr const char* kCongratulations[] = {
    "Keep up the good work.m4a", "Outstanding performance.m4a", "What a genius.m4a",
    "You are a Champ.m4a",       "You are a good sport.m4a",    "You are a shinning star.m4a",
    "you are a winner.m4a",      "you are amazing.m4a",
};

}  // namespace

GameOverPopUp::GameOverPopUp(Layer& scene, const SportVariant& variant)
    : scene_(scene), variant_(variant) {}

// Leaves the nodes visible. close() is what hides them, and it is needed before the first open(),
// which does not hide full stars that were not earned.
void GameOverPopUp::build() {
    const float mean = meanDesignFactor();
    const Vec2 full = designFactors();
    // The pop-up stacks as dimmer 50, board, buttons, blank stars and text 55, full stars 60, star
    // particles 70 and closing particles 1000. Parts with equal z depend on the order they are
    // added, so the board goes in before the buttons.
    dimmer_ = addMenuButton(scene_, {"Black_Bg.png", {512, 384}, kNoTag, 50, 1, 1}, {});
    board_ = addMenuButton(scene_, {"PopUp_Board.png", {512, 384}, kNoTag, 55, full.x, full.y}, {});
    // The callbacks capture this, so the pop-up must stay at its address for as long as the
    // buttons can be pressed.
    level_ = addMenuButton(scene_, {"PopUp_Level.png", {362, 175}, kNoTag, 55, mean, mean},
                           [this](MenuItem*) { PopUp_LevelAction(); });
    replay_ = addMenuButton(scene_, {"PopUp_Replay.png", {512, 165}, kNoTag, 55, mean, mean},
                            [this](MenuItem*) { PopUp_ReplayAction(); });
    for (std::size_t k = 0; k < 3; ++k) {
        emptyStars_[k] = scene_.addChild(Sprite::create("PopUp_Star_Blank.png"), 55);
        emptyStars_[k]->setPosition(kStarAt[k]);
        emptyStars_[k]->setScale(mean);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        fullStars_[k] = scene_.addChild(Sprite::create("PopUp_Star_Fill.png"), 60);
        fullStars_[k]->setPosition(kStarAt[k]);
        fullStars_[k]->setScale(mean);
    }
    // The text and size set here only last until open(), which sets both again on either branch.
    result_ =
        scene_.addChild(Label::create(kLevelCompleted.text, "BradBunR", kLevelCompleted.size), 55);
    result_->setColor(kResultColour);
    result_->setPosition(512, 565);
    result_->setScale(full.x, full.y);
}

void GameOverPopUp::showButton(const ImageButton& button, bool shown) {
    button.item->setEnabled(shown);
    button.menu->setVisible(shown);
}

void GameOverPopUp::close() {
    for (const ImageButton* button : {&dimmer_, &board_, &level_, &replay_})
        showButton(*button, false);
    for (Sprite* star : emptyStars_)
        star->setVisible(false);
    for (Sprite* star : fullStars_)
        star->setVisible(false);
    result_->setVisible(false);
}

// Thresholds are inclusive: 59 points drop no star and take the failure branch, 60 drop one star,
// 120 two and 250 three. Since the first threshold also decides success, a success has at least
// one star.
void GameOverPopUp::open(int score) {
    for (const ImageButton* button : {&dimmer_, &board_, &level_, &replay_})
        showButton(*button, true);
    // All three blanks are shown whatever the score, so a star that was missed stays visible as an
    // empty place.
    for (Sprite* star : emptyStars_)
        star->setVisible(true);
    for (int k = 0; k < 3; ++k) {
        if (score >= kStarThresholds[static_cast<std::size_t>(k)])
            dropStar(k);
    }
    result_->setVisible(true);
    if (score < kStarThresholds[0]) {
        sound().playEffect("You_Can_Do_Better.m4a");
        sound().playEffect("Level_Fail.m4a");
        result_->setFontSize(kLevelFailed.size);
        result_->setString(kLevelFailed.text);
        return;
    }
    Level_Complete_Sound();
    showSuccessText();
    auto particles = ParticleSystem::create("Complette_Particals.plist");
    // Position and scale are set before the move into the scene, after which the local pointer is
    // empty.
    particles->setPosition(384, 512);
    particles->setScale(meanDesignFactor());
    completion_ = scene_.addChild(std::move(particles), 1000);
}

// The star falls from three times its size into place, 0.7 s after its delay.
void GameOverPopUp::dropStar(int star) {
    const float mean = meanDesignFactor();
    Sprite& full = *fullStars_[static_cast<std::size_t>(star)];
    // Ends a fall that is still running, which would otherwise change the scale along with the new
    // one.
    full.stopAllActions();
    full.setScale(3 * mean);
    // The star stays hidden through its delay, so the enlarged picture is not seen waiting. The
    // particles come last, once the star has settled.
    full.runAction(Sequence::create(DelayTime::create(kStarDelay[star]), Show::create(),
                                    FadeIn::create(0.2f),
                                    EaseBounceInOut::create(ScaleTo::create(0.5f, mean)),
                                    CallFunc::create([this, star] { Star_Partical_Show(star); })));
}

void GameOverPopUp::showSuccessText() {
    // English is the fallback for a sport without translated texts as well as for a language that
    // has no row.
    ResultText shown = kLevelCompleted;
    if (variant_.end.localisedSuccess) {
        for (const ResultText& text : kLocalisedSuccess) {
            if (current().language() == text.language)
                shown = text;
        }
    }
    result_->setFontSize(shown.size);
    result_->setString(shown.text);
}

void GameOverPopUp::Star_Partical_Show(int star) {
    const auto k = static_cast<std::size_t>(star);
    auto particles = ParticleSystem::create("Star_Given_Particals.plist");
    // Reads the place from the star itself, so the burst follows any change to kStarAt.
    particles->setPosition(fullStars_[k]->position());
    particles->setScale(meanDesignFactor());
    starParticles_[k] = scene_.addChild(std::move(particles), 70);
    sound().playEffect("Game_Complete_Star.m4a");
}

void GameOverPopUp::Level_Complete_Sound() {
    // The bound is taken from the array, so a new voice joins the draw without another change.
    sound().playEffect(kCongratulations[engine::random().uniformInt(std::size(kCongratulations))]);
}

void GameOverPopUp::pulse(MenuItem& button) {
    sound().playEffect(kButtonSound);
    // A quick second press restarts the pulse instead of running two at once.
    button.stopAllActions();
    button.runAction(pressPulse(meanDesignFactor()));
}

void GameOverPopUp::PopUp_LevelAction() {
    pulse(*level_.item);
    openScene("ChooseActivityView");
}

void GameOverPopUp::PopUp_ReplayAction() {
    pulse(*replay_.item);
    // The scene comes from the sport's own row, so one pop-up class can replay each of the games.
    openScene(variant_.names.className);
}

}  // namespace tumblekin
