#pragma once
// The catch-and-dodge game that all four sports play. Two throwers keep throwing balls and
// bombs in high arcs across the field for 60 seconds; the player taps balls to catch them (each
// flies into the goal and scores 10) and must not tap bombs (a tapped bomb explodes and costs
// 5, never below 0). A game runs in four phases: one tutorial ball thrown to a spot under an
// arrow, waiting for its tap; a 3-2-1 countdown; the minute of play on the clock; and, 3 s after
// time-up, the pop-up that rates the score. Each sport's scene class picks its rows of the
// variant tables.

#include <vector>

#include "Classes/sports/game_over_popup.h"
#include "Classes/sports/sport_variant.h"
#include "Classes/sports/thrower.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class CatchGame : public engine::Layer {
  public:
    static constexpr int kSeconds = 60;
    static constexpr int kBallPoints = 10;
    static constexpr int kBombCost = 5;

    explicit CatchGame(const SportVariant& variant);
    bool init() override;

    // The throw timers of the right thrower (side 1) and the left one (side 2).
    void Throw_Ball_and_Bomb_Left();
    void Throw_Ball_and_Bomb_Right();
    // The end of a flight of projectile i of side 1 or side 2.
    void Throw_Ball_and_Bomb_Left_Reset(int i);
    void Throw_Ball_and_Bomb_Right_Reset(int i);
    // The next projectile to throw for side 1 or 2; also sets both throwers' interval bounds.
    int Complexity_Calculator(int side);
    void UserTouchAction(engine::Vec2 point);
    // The catch effect for ball i, the blast for bomb i, of side 1 (Left) or side 2 (Right).
    void Ball_Animation_Left(int i, engine::Vec2 point);
    void Ball_Animation_Right(int i, engine::Vec2 point);
    void Bomb_Blast_Left(int i, engine::Vec2 point);
    void Bomb_Blast_Right(int i, engine::Vec2 point);
    // The goal path's z step for projectile i of side 1 or side 2.
    void zOrderChangeLeft(int i);
    void zOrderChangeRight(int i);
    void Count_Down_Action();
    void PlayAction();
    void TimerClock();
    void Appreciation_Sound();
    void Level_BackAction();
    void GameOverAction();

    void onKeyBack() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // The score, the seconds left and the countdown step, as the player sees them.
    engine::PlayerState playerState() const override;

    const SportVariant& variant() const { return variant_; }
    // The right thrower (1) or the left one (2), with the sprites it throws.
    const Thrower& thrower(int side) const { return side == 1 ? right_ : left_; }

  private:
    void SceneryCreate();
    void LeavesCreate();
    void BackButtonCreate();
    void ClockCreate();
    void TutorialCreate();
    void MarkerCreate();
    void swayForever(engine::Sprite& leaves);
    void startTutorial();
    void catchTutorialBall(engine::Vec2 point);
    void showCount(const char* image);
    void throwFrom(Thrower& thrower);
    void landed(Thrower& thrower, int i);
    void catchAt(Thrower& thrower, int i, engine::Vec2 point);
    void zOrderChange(Thrower& thrower, int i);
    Thrower& side(int side) { return side == 1 ? right_ : left_; }

    const SportVariant& variant_;
    Thrower right_, left_;
    GameOverPopUp popUp_;

    engine::Vec2 lastTouch_;
    int secondsLeft_ = kSeconds;
    int score_ = 0;
    int countdownStep_ = 3;
    bool tutorialDone_ = false;

    engine::Sprite* marker_ = nullptr;
    engine::Sprite* tutorialBall_ = nullptr;
    engine::Sprite* tutorialArrow_ = nullptr;
    engine::Sprite* hookLine_ = nullptr;
    engine::Sprite* timerDisc_ = nullptr;
    engine::Sprite* labelPlate_ = nullptr;
    engine::ProgressTimer* radialBar_ = nullptr;
    engine::Label* secondsLabel_ = nullptr;
    engine::Sprite* countdown_ = nullptr;
};

}  // namespace tumblekin
