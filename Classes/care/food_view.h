#pragma once
// The feeding scene. The character stands behind a table with an empty plate; the panel on the
// left offers twelve dishes on two pages. A tapped dish flies onto the plate, the child drags
// it to the mouth, and the character bites through it: crumbs fly, hearts burst and health
// rises by 20. Once health is above 90 the character burps and the scene returns to the
// activity chooser by itself.

#include <array>
#include <memory>

#include "Classes/care/care_character.h"
#include "Classes/care/care_stage.h"
#include "Classes/care/draggable.h"
#include "Classes/care/hint_arrow.h"
#include "Classes/care/thumbnail_pages.h"
#include "Classes/widgets/activity_layer.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class FoodView : public ActivityLayer {
  public:
    static constexpr engine::Vec2 kPlate{658, 147};
    static constexpr float kBiteFrame = 0.3f;

    FoodView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<FoodView> create();
    bool init() override;

    void FoodCreate();
    void NextPrevAction();
    void Food_Select_Action(engine::MenuItem* item);
    void Food_Eat_Animation(int index);
    void Food_Eat_Partical_Action();
    void Food_Eat_Complete_Action();
    void Food_Drop_Plate_Sound();
    void Food_Burp_Sound();
    void Main_Menu_Enabled();
    void Main_Menu_Disabled();
    void Health_Progress_Check();
    void LevelAction();

    void faceNormalExpression();
    void faceHappyExpression();
    void faceSadExpression();
    void faceWoriedExpression();

    // The dish a finger holds and the dish being eaten (1..12, 0 for none) and the page shown.
    engine::PlayerState playerState() const override;

  private:
    void touchDown(const Finger& finger) override;
    void touchMove(const Finger& finger) override;
    void touchUp(const Finger& finger) override;

    void startArrowLoop();
    void dismissArrow();
    void showSelectionFace(int n);
    void dimThumbnails(float pulse);
    void dishAtMouth(int index);
    int dishIn(Draggable::State state) const;

    CareCharacter character_;
    HintArrow arrow_;
    ThumbnailPages pages_;

    CareScenery scenery_;
    engine::Sprite* plate_ = nullptr;
    std::array<engine::Sprite*, kThumbnails> dishes_{};
    // Each dish on its way from the plate to the mouth: done while it is being eaten.
    std::array<Draggable, kThumbnails> dishDrags_;
    int arrowDismissed_ = 0;
    int eatenDish_ = 0;  // index 0..11
};

}  // namespace tumblekin
