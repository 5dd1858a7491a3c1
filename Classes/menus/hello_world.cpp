/*
 * Builds the title screen and drives it with repeating actions and one-shot callbacks. init() adds
 * the background, the animated content and the settings panel; from then on taps reach two
 * handlers, which tell the buttons apart by tag. The panel's state is panelOpen_ plus a possibly
 * pending EnabledPanel() callback, which opening, closing and sharing all have to respect. Play
 * opens the activity chooser after a short press animation, while sharing hides the controls,
 * saves the picture and only then calls the host.
 */
#include "Classes/menus/hello_world.h"

#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/scenes.h"
#include "Classes/widgets/drop_in_panel.h"
#include "Classes/widgets/image_button.h"
#include "Classes/widgets/menu_touch.h"
#include "Classes/widgets/press_pulse.h"
#include "Classes/widgets/scene_holding.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"
#include "engine/nodes/render_texture.h"
#include "engine/services/log.h"

namespace tumblekin {

using namespace engine;

namespace {

constexpr Vec2 kBallStart{755, 439};
constexpr Vec2 kBallLanding{160, 449};
constexpr Vec2 kPanelRest{80, 380};  // inside the settings menu, which stands at (0, 270)
constexpr float kPanelScaleX = 0.8f;
constexpr float kPanelGap = 15;
constexpr const char* kClickSound = "other button.mp3";

// 2, 3 or 4 seconds: the pauses of the play button and of the ball.
float randomPause() {
    return 2.0f + static_cast<float>(random32() % 3);
}

std::unique_ptr<Sprite> spriteAt(const char* image, Vec2 position) {
    auto sprite = Sprite::create(image);
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

std::unique_ptr<Scene> HelloWorld::scene() {
    return sceneHolding<HelloWorld>();
}

std::unique_ptr<HelloWorld> HelloWorld::create() {
    return createNode<HelloWorld>();
}

bool HelloWorld::init() {
    if (!Layer::init())
        return false;
    demoClass::PymPromotion_ShowHomeScreenPopup(true);
    demoClass::PymPromotion_ShowMoreButton();
    setKeypadEnabled(true);
    setTouchEnabled(true);
    background_ = addChild(spriteAt("main_bg_.png", {512, 384}));
    ContentCreate();
    // The settings panel hangs on the layer itself, not on content_, so it does not move when the
    // content drops in.
    create_SettingPanel();
    return true;
}

void HelloWorld::ContentCreate() {
    content_ = addDropInPanel(*this);

    ball_ = content_->addChild(spriteAt("main_ball.png", kBallStart));
    ball_->runAction(Sequence::create(DelayTime::create(3.0f),
                                      CallFunc::create([this] { RugbyBall_Action(); })));

    wheel_ = content_->addChild(spriteAt("main_rotate_btn.png", {166, 487}));
    wheel_->runAction(RepeatForever::create(RotateBy::create(1.0f, 720)));

    title_ = content_->addChild(spriteAt("main_title_english.png", {540, 371}));
    scheduleOnce(&HelloWorld::Sound_Title, 1.0f);

    punchingBag_ = content_->addChild(spriteAt("main_punching_bag.png", {134, 320}));
    punchingBag_->setAnchorPoint({0.5f, 1.0f});  // it hangs from the middle of its top edge
    // Each part turns at 10 degrees a second: 0 to 10 in 1 s, 10 to -10 in 2 s, -10 to 0 in 1 s.
    // The swing ends where it began, so it repeats every 4 s without a jump.
    punchingBag_->runAction(RepeatForever::create(Sequence::create(
        RotateTo::create(1.0f, 10), RotateTo::create(2.0f, -10), RotateTo::create(1.0f, 0))));

    PlayButtonCreate();
}

void HelloWorld::PlayButtonCreate() {
    ImageButton play = addPanelButton(
        *content_, {.image = "main_play_button.png", .position = {324, 240}, .tag = kPlayTag},
        [this](MenuItem* item) { Button_Select_Action(item); });
    playButton_ = play.item;
    playMenu_ = play.menu;
    // One rhythm per title screen: the three pauses are drawn once, in this order.
    const float a = randomPause();
    const float b = randomPause();
    const float c = randomPause();
    auto spin = Sequence::create(DelayTime::create(a), RotateBy::create(1.0f, 720));
    auto squash =
        Sequence::create(DelayTime::create(b), ScaleTo::create(0.15f, 0.8f, 1.0f),
                         ScaleTo::create(0.15f, 1.0f, 0.8f), ScaleTo::create(0.15f, 0.8f, 1.0f),
                         ScaleTo::create(0.15f, 1.0f, 0.8f), ScaleTo::create(0.15f, 1.0f, 1.0f),
                         DelayTime::create(c));
    // Both halves start together and a round lasts as long as the longer one. The spin takes a + 1
    // s, the squash b + 0.75 + c s: pauses of 2, 2, 2 give 3 against 4.75, while 4, 2, 2 give 5
    // against 4.75, so there the spin sets the length.
    playButton_->runAction(
        RepeatForever::create(Spawn::create(std::move(spin), std::move(squash))));
}

void HelloWorld::Button_Select_Action(MenuItem* item) {
    if (item->tag() != kPlayTag)
        return;
    sound().playEffect("Main Screen_Button.m4a");
    // Disabled at once, so a second quick tap does not enter the chooser twice.
    playButton_->setEnabled(false);
    playButton_->runAction(pressPulse());
    playButton_->runAction(Sequence::create(DelayTime::create(kPressDelay),
                                            CallFunc::create([this] { playAction(); })));
}

void HelloWorld::playAction() {
    // Cuts off title and button sounds still playing; the background music is not an effect and
    // plays on.
    sound().stopAllEffects();
    log("play Action");
    openScene("ChooseActivityView");
}

void HelloWorld::RugbyBall_Action() {
    ball_->stopAllActions();
    // Moving and jumping together add up: the ball flies in an arc from right to left.
    auto flight = Spawn::create(MoveTo::create(1.0f, kBallLanding),
                                JumpBy::create(1.0f, {0, 0}, 250, 1), RotateTo::create(1.0f, -80));
    // After the flight the ball goes back and turns upright while hidden, so the return trip is
    // not seen. randomPause() is called once, while the sequence is built, so each round has the
    // same pause: a draw of 3 makes every round 4.2 s.
    ball_->runAction(RepeatForever::create(Sequence::create(
        Show::create(), std::move(flight), Hide::create(), MoveTo::create(0.1f, kBallStart),
        RotateTo::create(0.1f, 0), DelayTime::create(randomPause()))));
}

void HelloWorld::Sound_Title() {
    sound().playEffect("Title.m4a");
}

void HelloWorld::More_delay() {
    demoClass::PymPromotion_ShowMoreButton();
}

void HelloWorld::create_SettingPanel() {
    auto button = [this](const char* image, int tag) {
        auto item =
            MenuItemImage::create(image, image, [this](MenuItem* i) { ActionOnSettingPanel(i); });
        item->setTag(tag);
        item->setPosition(kPanelRest);
        item->setScale(kPanelScaleX, 1.0f);
        return item;
    };
    auto sound = button(Sound_Check == 1 ? "menu_sound_on.png" : "menu_sound_off.png", kSoundTag);
    auto share = button("menu_share.png", kShareTag);
    auto settings = button("menu_setting.png", kSettingsTag);
    // The raw pointers are taken now because the items are moved into the menu below, which then
    // owns them.
    soundButton_ = sound.get();
    shareButton_ = share.get();
    settingsButton_ = settings.get();
    // Added last, the settings button is drawn over the other two and hides them.
    auto menu = Menu::createWithItems(std::move(sound), std::move(share), std::move(settings));
    // Item positions count from this point, so the rest position (80, 380) lands at (80, 650) in
    // the layer.
    menu->setPosition(0, 270);
    settingsMenu_ = addChild(std::move(menu), 5);
    DisabledPanel();
    panelOpen_ = 0;
}

void HelloWorld::ActionOnSettingPanel(MenuItem* item) {
    switch (item->tag()) {
        case kSettingsTag:
            if (panelOpen_ == 0) {
                openSettingPanel();
            } else {
                closeSettingPanel();
            }
            break;
        case kSoundTag:
            switchSound();
            break;
        case kShareTag:
            shareScreen();
            break;
        default:
            break;
    }
}

// Stops the previous click by its stored id first, so quick taps on the panel do not pile up.
void HelloWorld::playClick() {
    sound().stopEffect(clickSoundId_);
    clickSoundId_ = sound().playEffect(kClickSound);
}

void HelloWorld::openSettingPanel() {
    playClick();
    panelOpen_ = 1;
    DisabledPanel();
    // The two buttons can be used only once they are out.
    unschedule(&HelloWorld::EnabledPanel);
    scheduleOnce(&HelloWorld::EnabledPanel, 1.0f);
    MenuItemImage* unfolding[] = {soundButton_, shareButton_};
    for (int i = 1; i <= 2; ++i) {
        MenuItemImage* button = unfolding[i - 1];
        button->stopAllActions();
        for (MenuItemImage* b : {soundButton_, shareButton_, settingsButton_})
            b->setScale(kPanelScaleX, 1.0f);
        // The scale was just reset, so w is the width at 0.8. An image 100 wide gives w = 80 and a
        // step of 95: from x = 80 the sound button goes to 175 and the share button to 270.
        // Targets count from the settings button, so reopening a half-closed panel ends in the
        // same places.
        const float w = button->contentSize().width * button->scaleX();
        const Vec2 from = settingsButton_->position();
        button->runAction(EaseBackOut::create(
            MoveTo::create(1.0f, {from.x + static_cast<float>(i) * (w + kPanelGap), from.y})));
    }
}

void HelloWorld::closeSettingPanel() {
    // Drops an EnabledPanel() still pending from a quick open or a share; it would otherwise
    // switch on the two buttons while they lie behind the settings button.
    unschedule(&HelloWorld::EnabledPanel);
    playClick();
    panelOpen_ = 0;
    for (MenuItemImage* button : {soundButton_, shareButton_}) {
        button->stopAllActions();
        for (MenuItemImage* b : {soundButton_, shareButton_, settingsButton_})
            b->setScale(kPanelScaleX, 1.0f);
        button->setEnabled(false);
        button->runAction(MoveTo::create(1.0f, kPanelRest));
    }
}

void HelloWorld::switchSound() {
    playClick();
    // The music keeps running at volume 0; it is never paused here.
    const bool turnOff = Sound_Check == 1;
    // The application reads Sound_Check too: on return to the foreground it restores the volumes
    // only when this is 1, so a muted game comes back muted.
    Sound_Check = turnOff ? 0 : 1;
    const float volume = turnOff ? 0.0f : 10.0f;
    sound().setBackgroundMusicVolume(volume);
    sound().setEffectsVolume(volume);
    setButtonImage(*soundButton_, turnOff ? "menu_sound_off.png" : "menu_sound_on.png");
}

void HelloWorld::shareScreen() {
    // What is put away here has a timed return: the host's button after 0.5 s, touch and the two
    // panel buttons after 2 s. Disabling the panel buttons keeps a repeated tap from starting
    // another capture at once.
    demoClass::PymPromotion_HideMoreButton();
    DisabledPanel();
    scheduleOnce(&HelloWorld::EnabledPanel, 2.0f);
    scheduleOnce(&HelloWorld::More_delay, 0.5f);
    setTouchEnabled(false);
    playButton_->setVisible(false);
    scheduleOnce(&HelloWorld::TouchEnable, 2.0f);
    sound().playEffect(kClickSound);
    // Textures shown by visible sprites stay alive with them.
    textures().removeAllTextures();
    // The picture has to be written before the host is called, because the share sheet is given
    // the file by name.
    captureScreen();
    demoClass::Open_Share_Sheet();
}

void HelloWorld::captureScreen() {
    auto target = RenderTexture::create(1024, 768);
    HideSettingPanel();
    if (target) {
        // Takes the whole running scene, or this layer alone when none is running. The settings
        // buttons, hidden just before, come back whatever the outcome, even without a render
        // target.
        const Node& root = director().runningScene() ? *director().runningScene()
                                                     : static_cast<const Node&>(*this);
        // A failed capture or save only loses the picture; the share goes on.
        if (target->capture(root))
            target->saveToFile(kCaptureFile);
    }
    log("Image Captured Successfully");
    ShowSettingPanel();
    playButton_->setVisible(true);
}

void HelloWorld::EnabledPanel() {
    soundButton_->setEnabled(true);
    shareButton_->setEnabled(true);
}

void HelloWorld::DisabledPanel() {
    soundButton_->setEnabled(false);
    shareButton_->setEnabled(false);
}

void HelloWorld::ShowSettingPanel() {
    for (MenuItemImage* b : {settingsButton_, soundButton_, shareButton_})
        b->setVisible(true);
}

void HelloWorld::HideSettingPanel() {
    for (MenuItemImage* b : {settingsButton_, soundButton_, shareButton_})
        b->setVisible(false);
}

void HelloWorld::TouchEnable() {
    setTouchEnabled(true);
    playButton_->setVisible(true);
}

void HelloWorld::onKeyBack() {
    // Only passes the key to the host's activity; the title screen itself stays as it is.
    demoClass::getInstance();
}

void HelloWorld::onTouchesBegan(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouch(touches, lastTouch_);
}

void HelloWorld::onTouchesMoved(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouch(touches, lastTouch_);
}

void HelloWorld::onTouchesEnded(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouchUp(touches, lastTouch_);
}

}  // namespace tumblekin
