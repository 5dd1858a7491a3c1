#pragma once
// The title screen: the picture drops in from above, a ball flies across it, a wheel spins and
// a punching bag swings. The pulsing play button leads to the activity chooser; a fold-out
// settings panel at the upper left holds the sound switch and the share button, which saves a
// picture of the screen and hands it to the host's share sheet.

#include <memory>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class HelloWorld : public engine::Layer {
  public:
    static constexpr int kPlayTag = 104;
    static constexpr int kSettingsTag = 1000;
    static constexpr int kSoundTag = 1002;
    static constexpr int kShareTag = 1003;
    static constexpr const char* kCaptureFile = "Image_Save.png";

    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<HelloWorld> create();
    bool init() override;

    // The play button's handler.
    void Button_Select_Action(engine::MenuItem* item);
    void playAction();
    void RugbyBall_Action();
    void Sound_Title();
    void More_delay();

    void create_SettingPanel();
    // The handler of the settings, sound and share buttons.
    void ActionOnSettingPanel(engine::MenuItem* item);
    void EnabledPanel();
    void DisabledPanel();
    void ShowSettingPanel();
    void HideSettingPanel();
    void TouchEnable();

    void onKeyBack() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // 1 while the settings panel is open.
    int panelOpen() const { return panelOpen_; }

  private:
    void ContentCreate();
    void PlayButtonCreate();
    void openSettingPanel();
    void closeSettingPanel();
    void switchSound();
    void shareScreen();
    void captureScreen();
    void playClick();

    engine::Vec2 lastTouch_;
    engine::Sprite* background_ = nullptr;
    engine::Layer* content_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* wheel_ = nullptr;
    engine::Sprite* punchingBag_ = nullptr;
    engine::Sprite* ball_ = nullptr;
    engine::MenuItemImage* playButton_ = nullptr;
    engine::Menu* playMenu_ = nullptr;
    unsigned clickSoundId_ = 0;
    int panelOpen_ = 0;
    engine::MenuItemImage* settingsButton_ = nullptr;
    engine::MenuItemImage* soundButton_ = nullptr;
    engine::MenuItemImage* shareButton_ = nullptr;
    engine::Menu* settingsMenu_ = nullptr;
};

}  // namespace tumblekin
