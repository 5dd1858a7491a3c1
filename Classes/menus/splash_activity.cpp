/*
 * Shows a full-screen picture with a play button and waits for a touch to be lifted on it. All
 * three touch handlers feed storeTouchPoint(), which turns the first touch into layer coordinates,
 * and only the end handler tests that point against the button. A hit starts the looping music and
 * opens the title screen.
 */
#include "Classes/menus/splash_activity.h"

#include "Classes/shell/demo_class.h"
#include "Classes/shell/scenes.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/scene_holding.h"
#include "engine/engine.h"
#include "engine/services/log.h"

namespace tumblekin {

namespace {

constexpr engine::Vec2 kPictureCentre{512, 384};
constexpr engine::Vec2 kPlayButtonPosition{538, 203};
constexpr float kMusicVolume = 10;  // the player treats anything above 1 as full volume

}  // namespace

std::unique_ptr<engine::Scene> SplashActivity::scene() {
    return sceneHolding<SplashActivity>();
}

std::unique_ptr<SplashActivity> SplashActivity::create() {
    return engine::createNode<SplashActivity>();
}

bool SplashActivity::init() {
    if (!Layer::init())
        return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize_ = engine::director().winSize();
    // The host's button stays hidden during the splash; the title screen's init() shows it again.
    demoClass::PymPromotion_HideMoreButton();

    // The canvas is landscape, so the picture is scaled by the landscape factors.
    const engine::Vec2 factors = designFactors();
    scaleX_ = factors.x;
    scaleY_ = factors.y;

    splashPicture_ = addChild(engine::Sprite::create("splash_orvanta_landscape.png"));
    splashPicture_->setPosition(kPictureCentre);
    splashPicture_->setScale(scaleX_, scaleY_);

    playButton_ = addChild(engine::Sprite::create("play_portrait.png"));
    playButton_->setPosition(kPlayButtonPosition);
    playButton_->setScale(scaleX_, scaleY_);
    return true;
}

void SplashActivity::onKeyBack() {
    demoClass::getInstance();
}

void SplashActivity::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeTouchPoint(touches);
}

void SplashActivity::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouchPoint(touches);
}

// Only the end of a touch counts: a finger that went down elsewhere and is lifted on the play
// button starts the game too.
void SplashActivity::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    // storeTouchPoint() keeps the old point when the set is empty, so without this return a stale
    // point on the button could start the game.
    if (touches.empty())
        return;
    storeTouchPoint(touches);
    // The bounding box is in the parent's coordinates, which are this layer's, so it can be
    // compared with touchPoint_ directly.
    if (playButton_->boundingBox().containsPoint(touchPoint_))
        startGame();
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint_.x, touchPoint_.y);
}

void SplashActivity::storeTouchPoint(const std::vector<engine::Touch*>& touches) {
    if (touches.empty())
        return;
    engine::Vec2 canvas = engine::director().convertToGL(touches.front()->locationInView());
    touchPoint_ = convertToNodeSpace(canvas);
}

void SplashActivity::startGame() {
    engine::sound().playBackgroundMusic("BG.mp3", true);
    // Sets the music volume only; the effects volume is left as it was.
    engine::sound().setBackgroundMusicVolume(kMusicVolume);
    openScene("HelloWorld");
    engine::log("method called");
}

}  // namespace tumblekin
