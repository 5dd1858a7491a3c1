#pragma once
// The yoga scene. Six pose buttons rise along the bottom edge; the character stands in the
// middle in a resting pose that breathes and moves every few seconds. A pose button shows that
// pose, cheers, and plays its movement four times; then the resting pose comes back. No score,
// no end, no gauges: the player leaves through the menu button or the back key.

#include <array>
#include <memory>

#include "Classes/widgets/activity_layer.h"
#include "engine/math.h"
#include "engine/nodes/menu_item.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

class YogaView : public ActivityLayer {
  public:
    static constexpr int kPoses = 7;  // pose 0 rests, poses 1 to 6 have buttons
    static constexpr int kButtons = kPoses - 1;
    static constexpr int kFirstTag = 101;
    static constexpr int kMovesPerPose = 4;

    YogaView();
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<YogaView> create();
    bool init() override;

    // Handler of the six pose buttons, told apart by tag.
    void Step_Selection_Action(engine::MenuItem* item);
    // Shows pose k (0 to 6) and starts its movement; any other k does nothing.
    void Yoga_Animation_Action(int k);
    // The end of a pose's movement: every pose away, the resting pose again.
    void FaceNormalExpression();
    void Random_Sound_Play();
    void Sound_Choose_Position();

    // "pose": the pose on show (-1 while none is).
    engine::PlayerState playerState() const override;

  private:
    void PoseButtonCreate(int k);
    void PoseCreate(int k);
    void RaiseButtons();
    void putEveryPoseAway(engine::Vec2 parking);
    void bounceButton(engine::MenuItem& button);

    engine::Sprite* background_ = nullptr;
    std::array<engine::MenuItemImage*, kButtons> buttons_{};
    std::array<engine::Menu*, kButtons> buttonMenus_{};
    int tagCounter_ = kFirstTag;
    std::array<engine::Sprite*, kPoses> poses_{};
    int shownPose_ = -1;
};

}  // namespace tumblekin
