#pragma once
// The juice-making scene. Behind the table stand a blender, an empty glass with a straw and a
// milk bottle; the child makes one glass of juice in eight steps, each shown by the arrow: take
// the cap off the blender, choose a fruit, pour in the milk, put the cap back, press the
// blender's button, take the cap off again, pour the juice into the glass and hold the glass to
// the character's mouth until it is empty. The drink gives 20 health and a rain of fruit, and
// the hub comes back 6 s later.

#include <array>
#include <memory>
#include <string>

#include "Classes/care/care_character.h"
#include "Classes/care/care_stage.h"
#include "Classes/care/draggable.h"
#include "Classes/care/hint_arrow.h"
#include "Classes/care/juice_kinds.h"
#include "Classes/care/sip_loop.h"
#include "Classes/care/thumbnail_pages.h"
#include "Classes/widgets/activity_layer.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class JuiceView : public ActivityLayer {
  public:
    JuiceView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<JuiceView> create();
    bool init() override;

    void JuiceCreate();
    void FruitsCreate();
    void NextPrevAction();
    void Juice_Select_Action(engine::MenuItem* item);

    void Step1Action();
    void Step2Action();
    void Step4Action();
    void Step5Action();
    void Step6Action();
    void Step7Action();

    void Milk_Pour_Animation();
    void Milk_Pour_Complete();
    void Juice_Mixture_Animation();
    void Juice_Mixture_Complete();
    void Glass_Pour_Animation();
    void Glass_Pour_Complete();
    void DrinkComplete();
    void Fruit_Falling_Bowl_Sound();
    void Main_Menu_Disabled();
    void faceHappyExpression();
    void Health_Progress_Check();
    void LevelAction();

    // The recipe's step, the juice chosen (0 before) and what the finger holds.
    engine::PlayerState playerState() const override;

    void onExit() override;

  private:
    void touchDown(const Finger& finger) override;
    void touchMove(const Finger& finger) override;
    void touchUp(const Finger& finger) override;

    void BlenderCreate();
    void GlassCreate();
    void MilkCreate();
    void EffectsCreate();
    void DraggablesCreate();
    void dropFruit(int kind);
    void takeCapOff();
    void openCapAgain();
    void startMixer();
    void bottleOverBowl();
    void capOnBlender();
    void bowlOverGlass();
    void strawAtMouth();
    void startStep3Hint();
    void startStep8Hint();
    void dimThumbnails(float pulse);
    const JuiceKind& juice() const { return kJuices.at(juiceKind_ - 1); }
    std::array<Draggable*, 4> draggables() {
        return {&bottleDrag_, &capDrag_, &bowlDrag_, &glassDrag_};
    }
    std::string held() const;

    CareCharacter character_;
    HintArrow arrow_;
    ThumbnailPages pages_;
    SipLoop sip_;

    int step_ = 1;
    int juiceKind_ = 0;
    int mixerFlag_ = 0;  // 1 once the blender's button has been pressed
    // What the recipe has the child drag: the bottle over the bowl (step 3), the cap back onto
    // the blender (4), the bowl over the glass (7) and the glass to the mouth (8).
    Draggable bottleDrag_, capDrag_, bowlDrag_, glassDrag_;

    CareScenery scenery_;
    engine::Sprite* blenderShadow_ = nullptr;
    engine::Sprite* base_ = nullptr;
    engine::Sprite* cap_ = nullptr;
    engine::Sprite* capTarget_ = nullptr;
    engine::Sprite* bowl_ = nullptr;
    engine::Sprite* startButton_ = nullptr;
    engine::Sprite* glassBack_ = nullptr;
    engine::Sprite* straw_ = nullptr;
    engine::Sprite* glassFront_ = nullptr;
    engine::Sprite* bottleShadow_ = nullptr;
    engine::Sprite* bottle_ = nullptr;
    engine::Sprite* milkTarget_ = nullptr;
    engine::Sprite* milkStream_ = nullptr;
    engine::Sprite* mixture_ = nullptr;
    engine::Sprite* glassTarget_ = nullptr;  // the mouth once the juice is poured
    engine::Sprite* juiceStream_ = nullptr;
    std::array<std::array<engine::Sprite*, kPiecesPerFruit>, kThumbnails> fruits_{};
    engine::ProgressTimer* milkLevel_ = nullptr;
    engine::ProgressTimer* glassJuice_ = nullptr;
    engine::ProgressTimer* bowlJuice_ = nullptr;
};

}  // namespace tumblekin
