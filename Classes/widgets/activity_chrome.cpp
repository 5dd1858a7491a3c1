/*
 * Builds and runs the controls shared by thirteen scenes: a menu button, a settings column that
 * slides in and out, two gauge bars and a record of the last touch. What differs between scenes
 * sits in one constant table; each chrome keeps a reference to its row, which the builders and
 * handlers consult. The builders fill the button and bar members that the handlers use later, so
 * they have to run first. Sound_Check, health_value and energy_value live outside the class and
 * are read when the controls are built. The exits all end in the same jump to the activity
 * chooser.
 */
#include "Classes/widgets/activity_chrome.h"

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/google_analytics.h"
#include "Classes/shell/scenes.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/menu_touch.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

namespace {

using enum ActivityKind;
using enum GaugePlacement;

constexpr const char* kSettingPicture = "menu_setting.png";
constexpr const char* kMenuPicture = "menu_menu.png";

// The differences between the thirteen scenes; everything else is the same in all of them.
// clang-format off
constexpr std::array<ChromeStyle, static_cast<std::size_t>(Count)> kStyles = {{
    // scene          class name      column x  settings on screen  settings image   exits stop effects  touch-up log  bars
    {AbsView,       "AbsView",       940, false, kSettingPicture, false, false, Workout},
    {CardioView,    "CardioView",    940, true,  kSettingPicture, false, true,  Workout},
    {ChestView,     "ChestView",     940, true,  kMenuPicture,    false, true,  Workout},
    {NeckView,      "NeckView",      940, false, kSettingPicture, false, true,  Workout},
    {LowerArmView,  "LowerArmView",  940, false, kSettingPicture, false, true,  Workout},
    {UpperArmView,  "UpperArmView",  940, false, kSettingPicture, false, true,  Workout},
    {LowerLegView,  "LowerLegView",  940, false, kSettingPicture, false, true,  Workout},
    {UpperLegView,  "UpperLegView",  940, false, kSettingPicture, false, true,  Workout},
    {YogaView,      "YogaView",      940, false, kSettingPicture, true,  true,  None},
    {FoodView,      "FoodView",      940, false, kSettingPicture, false, true,  FoodJuice},
    {JuiceView,     "JuiceView",     940, false, kSettingPicture, false, true,  FoodJuice},
    {MedicalView,   "MedicalView",   940, false, kSettingPicture, false, true,  Medical},
    {DressupView,   "DressupView",   790, false, kSettingPicture, true,  true,  None},
}};
// clang-format on

constexpr bool rowsInEnumOrder() {
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        if (static_cast<std::size_t>(kStyles[i].kind) != i)
            return false;
    }
    return true;
}
// chromeStyle indexes by the enum's value, so a misplaced row would give a scene another scene's
// settings. A new enumerator added before Count without a row fails here too: its zeroed row reads
// as AbsView, which is 0 and not 13.
static_assert(rowsInEnumOrder(), "one chrome row per scene, in the order of ActivityKind");

struct GaugePositions {
    Vec2 energy, health;
};

// None yields zeros, which go unused because GaugeBarsCreate returns before asking for them.
GaugePositions gaugePositions(GaugePlacement placement) {
    switch (placement) {
        case Workout:
            return {{100, 660}, {100, 590}};
        case FoodJuice:
            return {{252, 452}, {252, 552}};
        case Medical:
            return {{252, 645}, {252, 552}};
        case None:
            break;
    }
    return {};
}

// Table columns are written without I5_Width and shifted here: 940 becomes 940 + I5_Width.
float right(float x) {
    return x + static_cast<float>(I5_Width);
}

// One gauge: its background sprite and the bar that fills it from the left.
std::pair<Sprite*, ProgressTimer*> addGauge(Node& scene, const char* background, const char* fill,
                                            Vec2 position, Vec2 divisors, float percentage) {
    Vec2 factors = designFactors();
    Sprite* bg = scene.addChild(Sprite::create(background));
    // The position given names a point 30% in from the sprite's left edge and halfway up, not its
    // centre.
    bg->setAnchorPoint({0.3f, 0.5f});
    bg->setScale(factors.x, factors.y);
    bg->setPosition(position);
    auto bar = ProgressTimer::create(Sprite::create(fill));
    bar->setType(ProgressType::Bar);
    bar->setMidpoint({0, 1});
    // Only the width follows the percentage; the height stays full.
    bar->setBarChangeRate({1, 0});
    // The bar is a child of the background, so it is placed in the background's unscaled size and
    // inherits its scale. A divisor of 1.77 puts it at about 0.565 of the width, a little right of
    // the middle.
    Size size = bg->contentSize();
    bar->setPosition(size.width / divisors.x, size.height / divisors.y);
    ProgressTimer* timer = bg->addChild(std::move(bar));
    timer->stopAllActions();
    timer->setPercentage(percentage);
    return {bg, timer};
}

}  // namespace

// Count has no row, so at() throws std::out_of_range for it.
const ChromeStyle& chromeStyle(ActivityKind kind) {
    return kStyles.at(static_cast<std::size_t>(kind));
}

// Stores references only and calls nothing on the scene, since ActivityLayer passes itself in
// while still under construction.
ActivityChrome::ActivityChrome(Layer& scene, ActivityKind kind)
    : scene_(scene), style_(chromeStyle(kind)) {}

void ActivityChrome::begin() {
    demoClass::PymPromotion_ShowHomeScreenPopup(false);
    GoogleAnalytics::sendScreen(std::string("Tumblekin_") + style_.className);
    scene_.setKeypadEnabled(true);
    scene_.setTouchEnabled(true);
}

// For a scene without bars the returned struct still holds null pointers, so callers must check
// before using them.
GaugeBars& ActivityChrome::GaugeBarsCreate() {
    if (style_.bars == None)
        return bars_;
    GaugePositions at = gaugePositions(style_.bars);
    std::tie(bars_.energyBackground, bars_.energy) =
        addGauge(scene_, "energy_bg_bar.png", "energy_progress_bar.png", at.energy, {1.77f, 1.8f},
                 energy_value);
    std::tie(bars_.healthBackground, bars_.health) =
        addGauge(scene_, "health_bg_bar.png", "health_progress_bar.png", at.health, {1.7f, 1.8f},
                 health_value);
    // A full bar would restart from empty under a progress-to, so the workouts show 99.
    if (style_.bars == Workout && health_value > 90) {
        // With health at 95 the bar shows 99 and the shared value rises to 100; at exactly 90 both
        // stay as they are.
        bars_.health->setPercentage(99);
        health_value = 100;
    }
    return bars_;
}

void ActivityChrome::SettingButtonCreate() {
    const float scale = meanDesignFactor();
    // Parks a button far outside the canvas until a move brings it in.
    const Vec2 resting{right(kFarAway), kFarAway};
    // The handler pointer is copied into the callback, because this parameter is gone by the time
    // the button is pressed.
    auto add = [&](const char* image, void (ActivityChrome::*handler)(), Vec2 at) {
        return addMenuButton(scene_, {image, at, kNoTag, 300, scale, scale},
                             [this, handler](MenuItem*) { (this->*handler)(); });
    };
    sound_ = add("menu_sound_on.png", &ActivityChrome::SoundAction, resting);
    // The button is made with the sound-on picture; this matches it to Sound_Check, which may
    // already be off when the scene opens.
    setButtonImage(*sound_.item, Sound_Check == 1 ? "menu_sound_on.png" : "menu_sound_off.png");
    level_ = add("menu_menu.png", &ActivityChrome::LevelAction, resting);
    home_ = add("menu_home.png", &ActivityChrome::HomeAction, resting);
    // On screen, the settings button shares the menu button's spot and lies above it, at z-order
    // 300 against 100.
    const Vec2 settingsAt =
        style_.settingsOnScreen ? Vec2{right(style_.columnX), kChromeButtonY} : resting;
    settings_ = add(style_.settingsImage, &ActivityChrome::SettingAction, settingsAt);
}

void ActivityChrome::MenuButtonCreate() {
    Vec2 factors = designFactors();
    // The picture is squeezed to 0.8 of its width but keeps its full height.
    menuButton_ = addMenuButton(scene_,
                                {"menu_menu.png",
                                 {right(style_.columnX), kChromeButtonY},
                                 1001,
                                 100,
                                 0.8f * factors.x,
                                 factors.y},
                                [this](MenuItem*) { method_one(); });
}

// Touch callbacks call this on every lift or cancel, so it must do nothing while the menu button
// has not been built.
void ActivityChrome::setMenuButtonShown(bool shown) {
    if (menuButton_.item != nullptr)
        menuButton_.item->setVisible(shown);
}

// The flag flips when the moves start, not when they finish, so it tells where the column is
// heading. SettingButtonCreate must have run, because its buttons are used unchecked.
void ActivityChrome::SettingAction() {
    sound().playEffect("Setting Button click.m4a");
    // Only the buttons' own actions stop; the moves run on their menus and keep going.
    level_.item->stopAllActions();
    home_.item->stopAllActions();
    sound_.item->stopAllActions();
    if (settingsOpen_ != 0) {
        closeColumn();
        settingsOpen_ = 0;
    } else {
        openColumn();
        settingsOpen_ = 1;
    }
}

// The menus leave one after another, 0.1, 0.2 and 0.3 s after the tap, and gather at the menu
// button's height; the last is hidden after 1.3 s.
void ActivityChrome::closeColumn() {
    Menu* menus[3] = {level_.menu, home_.menu, sound_.menu};
    for (int i = 0; i < 3; ++i) {
        menus[i]->runAction(Sequence::create(
            DelayTime::create(0.1f * static_cast<float>(i + 1)),
            EaseBackIn::create(MoveTo::create(1.0f, {right(style_.columnX), kChromeButtonY})),
            Hide::create()));
    }
}

// Show comes first because closing ends with Hide; without it the menus would slide out unseen.
// The array order must match kColumnY: level 520, home 405, sound 290.
void ActivityChrome::openColumn() {
    Menu* menus[3] = {level_.menu, home_.menu, sound_.menu};
    for (int i = 0; i < 3; ++i) {
        menus[i]->runAction(Sequence::create(
            Show::create(), DelayTime::create(0.1f * static_cast<float>(i + 1)),
            EaseBackOut::create(MoveTo::create(1.0f, {right(style_.columnX), kColumnY[i]}))));
    }
}

void ActivityChrome::SoundAction() {
    sound().playEffect("Play area Button.m4a");
    if (Sound_Check != 0) {
        setButtonImage(*sound_.item, "menu_sound_off.png");
        // Music is paused rather than stopped, so the other branch can resume it where it was.
        // Effects are only muted and go on being played.
        sound().pauseBackgroundMusic();
        sound().setEffectsVolume(0);
        Sound_Check = 0;
    } else {
        setButtonImage(*sound_.item, "menu_sound_on.png");
        sound().resumeBackgroundMusic();
        sound().setEffectsVolume(1.0f);
        Sound_Check = 1;
    }
}

void ActivityChrome::leaveForActivityChooser() {
    openScene("ChooseActivityView");
}

// The level and home buttons do the same thing.
void ActivityChrome::LevelAction() {
    // Stopping has to come before the click, or the click would be cut off with the rest.
    if (style_.exitsStopEffects)
        sound().stopAllEffects();
    sound().playEffect("Play area Button.m4a");
    leaveForActivityChooser();
}

void ActivityChrome::HomeAction() {
    LevelAction();
}

// The menu button's handler. The button, the touches and the back key are switched off before
// leaving, so none of them can ask for the chooser a second time. Effects stop here whatever the
// style says.
void ActivityChrome::method_one() {
    menuButton_.item->setEnabled(false);
    sound().stopAllEffects();
    sound().playEffect("other button.mp3");
    scene_.setTouchEnabled(false);
    scene_.setKeypadEnabled(false);
    leaveForActivityChooser();
}

// Unlike the buttons, this leaves without a click and without stopping effects.
void ActivityChrome::keyBack() {
    leaveForActivityChooser();
}

void ActivityChrome::touchBegan(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouch(touches, lastTouch_);
}

void ActivityChrome::touchMoved(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouch(touches, lastTouch_);
}

// AbsView is the only row that skips the log.
void ActivityChrome::touchEnded(const std::vector<Touch*>& touches) {
    lastTouch_ = style_.touchUpLog ? rememberTouchUp(touches, lastTouch_)
                                   : rememberTouch(touches, lastTouch_);
    setMenuButtonShown(true);
}

// Leaves lastTouch_ at the last point remembered.
void ActivityChrome::touchCancelled() {
    setMenuButtonShown(true);
}

}  // namespace tumblekin
