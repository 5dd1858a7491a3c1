#pragma once
// The dress-up scene. The character stands in the middle; four category buttons on the left
// choose which item strip shows on the right: goggles, hair, pants or shirts. Tapping an item
// puts it on with a burst of sparkles; tapping the item that is on takes it off again (pants
// stay on). A voice comments on the first choice of each category, and from then on a
// compliment plays every 7 s. The face blinks and changes its expression by itself. Nothing is
// kept: every visit starts from hair 1, pants 1 and shirt 1 without goggles. No gauges change.

#include <array>
#include <memory>
#include <vector>

#include "Classes/widgets/activity_layer.h"
#include "Classes/widgets/pym_scrollview.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

// The four item categories, in the order of their category buttons.
enum class Garment { Goggles, Hair, Pants, Shirt, Count };

class DressupView : public ActivityLayer {
  public:
    static constexpr int kGarments = static_cast<int>(Garment::Count);
    static constexpr int kFirstMenuTag = 101;
    static constexpr int kBurstZ = 500;
    static constexpr int kStripZ = 15;

    DressupView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<DressupView> create();
    bool init() override;

    PymScroll* strip(Garment garment) const { return strips_[index(garment)]; }

    void CharacterCreate();
    void MainMenuCreate();
    void GoglesCreate();
    void HairCreate();
    void PentCreate();
    void ShirtCreate();

    // Handler of the four category buttons: shows the tapped category's strip.
    void Main_Menu_Action(engine::MenuItem* item);
    // Handlers of the item buttons: put the item on, or take it off.
    void Gogles_Action(engine::MenuItem* item);
    void Hair_Action(engine::MenuItem* item);
    void Pent_Action(engine::MenuItem* item);
    void Shirt_Action(engine::MenuItem* item);

    void RandomFaceExpression();
    void FaceNormalExpression();
    // Every second until the first choice; then the compliments start, every 7 s.
    void Random_Method_Call();
    void Random_Sound();

    // "strip": the category shown; "goggles", "hair", "pants", "shirt": the number of the item
    // worn by tag (0: none chosen yet or taken off).
    engine::PlayerState playerState() const override;

  private:
    static std::size_t index(Garment g) { return static_cast<std::size_t>(g); }
    void BackgroundCreate();
    void StripCreate(Garment garment);
    void wear(Garment garment, engine::MenuItem& item);
    void speakFirstChoice(Garment garment);
    void showOnly(Garment garment);

    engine::Layer* character_ = nullptr;
    engine::Sprite* face_ = nullptr;
    engine::Sprite* eyes_ = nullptr;
    std::array<engine::Sprite*, kGarments> worn_{};  // goggles, hair, pants, shirt

    int menuTagCounter_ = kFirstMenuTag;
    std::array<int, kGarments> itemTagCounter_{};
    std::array<std::vector<engine::MenuItemImage*>, kGarments> items_{};
    std::array<PymScroll*, kGarments> strips_{};
    std::array<int, kGarments> wornTag_{};
    std::array<int, kGarments> firstChoice_{};
    Garment shown_ = Garment::Goggles;
};

}  // namespace tumblekin
