#pragma once
// The panel laid over a finished workout: a big two-line title and home, menu and replay
// buttons, dropping in over a backdrop that swallows every touch so the workout underneath can
// no longer be played. LevelCompleteScreen and LevelFailedScreen are its two rows.

#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

// What tells the two result panels apart.
struct ResultStyle {
    const char* className;  // also the analytics screen "Tumblekin_<className>"
    const char* title;
    const char* landedSound;  // when the panel has dropped in; null for none
    const char* buttonSound;  // in each of the three operations; null for none
    bool stars;
};

enum class ResultKind { Complete, Failed };
const ResultStyle& resultStyle(ResultKind kind);

class ResultScreen : public engine::Layer {
  public:
    static constexpr int kHomeTag = 101;
    static constexpr int kMenuTag = 102;
    static constexpr int kReplayTag = 103;

    explicit ResultScreen(const ResultStyle& style) : style_(style) {}
    bool init() override;

    void Button_Select_Action(engine::MenuItem* item);
    void homeAction();
    void menuAction();
    void replayAction();
    void LevelCompleteSound();
    void Trans_BgAction() {}

    void onKeyBack() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

  private:
    void BackdropCreate();
    void ContentCreate();
    void ButtonsCreate();
    void StarsCreate();
    void playButtonSound();

    const ResultStyle& style_;
    engine::Vec2 lastTouch_;
    engine::MenuItemImage* backdropButton_ = nullptr;
    engine::Menu* backdropMenu_ = nullptr;
    engine::Layer* content_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::MenuItemImage* homeButton_ = nullptr;
    engine::Menu* homeMenu_ = nullptr;
    engine::MenuItemImage* menuButton_ = nullptr;
    engine::Menu* menuMenu_ = nullptr;
    engine::MenuItemImage* replayButton_ = nullptr;
    engine::Menu* replayMenu_ = nullptr;
    engine::ParticleSystem* stars_[2] = {nullptr, nullptr};
};

}  // namespace tumblekin
