/*
 * Builds the panel shown after a workout and routes its buttons to other scenes. init() adds the
 * backdrop, the drop-in content, the buttons and, if the style asks for them, the stars; the order
 * matters because the buttons are children of the content panel. A ResultStyle row supplies the
 * texts, sounds and star flag, so winning and losing share one path. A pressed button goes by its
 * tag through Button_Select_Action to a pulse and then to an action, which plays the optional
 * sound and opens a scene. Replay finds its scene through the global selection_view, which
 * WorkoutScene::init sets.
 */
#include "Classes/workouts/result_screen.h"

#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/google_analytics.h"
#include "Classes/shell/scenes.h"
#include "Classes/widgets/drop_in_panel.h"
#include "Classes/widgets/image_button.h"
#include "Classes/widgets/menu_touch.h"
#include "Classes/widgets/press_pulse.h"
#include "Classes/workouts/workout_variant.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

namespace {

// The scene of the workout that stored `selection` in selection_view when it started, or null.
const char* workoutOfSelection(int selection) {
    // A linear search over the variant table that returns the first match; the selectionView
    // values must stay distinct for replay to find the right workout. For example, 7 leads to the
    // NeckView row.
    for (std::size_t k = 0; k < static_cast<std::size_t>(WorkoutKind::Count); ++k) {
        const WorkoutVariant& workout = workoutVariant(static_cast<WorkoutKind>(k));
        if (workout.selectionView == selection)
            return chromeStyle(workout.chrome).className;
    }
    // replayAction takes null as "no workout to reopen" and stays on the panel.
    return nullptr;
}

struct ButtonRow {
    int tag;
    const char* image;
    Vec2 at;
};
constexpr ButtonRow kButtons[] = {
    {ResultScreen::kHomeTag, "menu_home.png", {297, 250}},
    {ResultScreen::kMenuTag, "menu_menu.png", {503, 250}},
    {ResultScreen::kReplayTag, "menu_replay.png", {703, 250}},
};

std::pair<MenuItemImage*, Menu*> asPair(const ImageButton& b) {
    return {b.item, b.menu};
}

// The two rows of differences between the result panels.
// clang-format off
constexpr ResultStyle kStyles[] = {
    // class name            title                sound when dropped in             sound of each operation  stars
    {"LevelCompleteScreen", "Level\nCompleted", "Level_complete_Star Screen.m4a", "Play area Button.m4a",  true},
    {"LevelFailedScreen",   "Level\nFailed",    nullptr,                          nullptr,                 false},
};
// clang-format on

constexpr Vec2 kStarPositions[2] = {{164, 624}, {836, 131}};
// Seconds before each star burst appears, so the second follows the first by 0.3 seconds.
constexpr float kStarDelays[2] = {2.0f, 2.3f};

}  // namespace

// The enum value is the row index, so kStyles must keep the order of ResultKind: Complete is row
// 0, Failed row 1. The returned reference points into a static table, which lets ResultScreen keep
// it as style_.
const ResultStyle& resultStyle(ResultKind kind) {
    return kStyles[static_cast<int>(kind)];
}

bool ResultScreen::init() {
    if (!Layer::init())
        return false;
    demoClass::PymPromotion_ShowHomeScreenPopup(false);
    GoogleAnalytics::sendScreen(std::string("Tumblekin_") + style_.className);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    BackdropCreate();
    ContentCreate();
    ButtonsCreate();
    if (style_.stars)
        StarsCreate();
    return true;
}

void ResultScreen::BackdropCreate() {
    // A standard menu over the whole canvas that claims and swallows every touch. Registered
    // after the workout's menus, it is asked before them; the result buttons come later still
    // and are asked before it.
    ImageButton backdrop = addMenuButton(*this, {"choose_activity_bg.png", {512, 384}},
                                         [this](MenuItem*) { Trans_BgAction(); });
    backdropButton_ = backdrop.item;
    backdropMenu_ = backdrop.menu;
}

void ResultScreen::ContentCreate() {
    // Stays an empty function when the style has no landing sound, so the drop-in panel gets no
    // callback to run.
    std::function<void()> landed;
    if (style_.landedSound)
        landed = [this] { LevelCompleteSound(); };
    content_ = addDropInPanel(*this, std::move(landed));

    panel_ = content_->addChild(Sprite::create("choose_activity_screen.png"));
    panel_->setPosition(510, 361);

    // Drawn at z-order 20 to stay above the panel picture, which is added without one.
    title_ = content_->addChild(Label::create(style_.title, "Label_font.ttf", 90), 20);
    title_->setPosition(512, 480);
    title_->setColor({61, 30, 0});
    title_->setOpacity(255);
}

// The buttons hang on content_ rather than on the screen, so they move with the panel as it drops
// in. ContentCreate must have run first, as content_ is null until then.
void ResultScreen::ButtonsCreate() {
    auto add = [this](const ButtonRow& row) {
        return addMenuButton(*content_, {row.image, row.at, row.tag},
                             [this](MenuItem* item) { Button_Select_Action(item); });
    };
    // Rows are taken by position: 0 is home, 1 is menu, 2 is replay. Reordering kButtons would
    // leave the members pointing at the wrong buttons, while presses would still act correctly
    // because they go by tag.
    std::tie(homeButton_, homeMenu_) = asPair(add(kButtons[0]));
    std::tie(menuButton_, menuMenu_) = asPair(add(kButtons[1]));
    std::tie(replayButton_, replayMenu_) = asPair(add(kButtons[2]));
}

void ResultScreen::StarsCreate() {
    // Both bursts are created at once but hidden, and each is shown by its own delayed action. The
    // loop bound has to match the length of kStarPositions, kStarDelays and stars_.
    for (int i = 0; i < 2; ++i) {
        ParticleSystem* stars = addChild(ParticleSystem::create("Star_Partical.plist"), 500);
        stars->setPosition(kStarPositions[i]);
        stars->setVisible(false);
        stars->runAction(Sequence::create(DelayTime::create(kStarDelays[i]), Show::create()));
        stars_[i] = stars;
    }
}

// The tag chooses the operation, which is handed to the press pulse as its callback instead of
// being called here. A null item or an unknown tag does nothing.
void ResultScreen::Button_Select_Action(MenuItem* item) {
    if (!item)
        return;
    switch (item->tag()) {
        case kHomeTag:
            runPressPulse(*item, [this] { homeAction(); });
            break;
        case kMenuTag:
            runPressPulse(*item, [this] { menuAction(); });
            break;
        case kReplayTag:
            runPressPulse(*item, [this] { replayAction(); });
            break;
        default:
            break;
    }
}

void ResultScreen::playButtonSound() {
    if (style_.buttonSound)
        sound().playEffect(style_.buttonSound);
}

void ResultScreen::homeAction() {
    playButtonSound();
    openScene("ChooseActivityView");
}

void ResultScreen::menuAction() {
    playButtonSound();
    openScene("ChooseWorkOut");
}

// The sound plays even if selection_view matches no workout; only the scene change is skipped.
void ResultScreen::replayAction() {
    playButtonSound();
    if (const char* workout = workoutOfSelection(selection_view))
        openScene(workout);
}

void ResultScreen::LevelCompleteSound() {
    if (style_.landedSound)
        sound().playEffect(style_.landedSound);
}

// Goes to the same scene as the home button, but without the button sound or the pulse.
void ResultScreen::onKeyBack() {
    openScene("ChooseActivityView");
}

void ResultScreen::onTouchesBegan(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouch(touches, lastTouch_);
}

void ResultScreen::onTouchesMoved(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouch(touches, lastTouch_);
}

void ResultScreen::onTouchesEnded(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouchUp(touches, lastTouch_);
}

}  // namespace tumblekin
