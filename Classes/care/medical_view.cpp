// The medicine scene: building it, the three main buttons, the reward, the full-health check
// and the touch callbacks that hand each touch to the treatments in turn. The treatments
// themselves live in medical_capsule.cpp, medical_protein.cpp and medical_injection.cpp.

#include "Classes/care/medical_view.h"

#include <cstddef>
#include <cstdint>

#include "Classes/care/care_stage.h"
#include "Classes/care/health_reward.h"
#include "Classes/care/medical_places.h"
#include "Classes/menus/scene_holding.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "Classes/widgets/table_order.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;
using namespace medical;

namespace {

constexpr Vec2 kArrowStart{235, 650};
constexpr int kArrowZ = 100;
constexpr int kMainButtonZ = 300;

struct MainButtonRow {
    MedicalView::MainButton button;
    const char* image;
    Vec2 position;
    void (MedicalView::*handler)();
};

// The panel's three buttons, from the top.
// clang-format off
constexpr std::array<MainButtonRow, MedicalView::kMainButtons> kMainButtonRows = {{
    // button               image                         position    handler
    {MedicalView::Injection, "medical_injection_btn.png",  {103, 645}, &MedicalView::InjectionAction},
    {MedicalView::Protein,   "medical_protinebox_btn.png", {100, 545}, &MedicalView::ProtinAction},
    {MedicalView::Capsule,   "medical_capsule_btn.png",    {110, 436}, &MedicalView::CapsuleAction},
}};
// clang-format on

static_assert(rowsInOrder(kMainButtonRows, &MainButtonRow::button, MedicalView::kMainButtons),
              "one row per main button, in the order of MainButton");

}  // namespace

void medical::putBack(std::initializer_list<Node*> nodes, Vec2 home) {
    for (Node* node : nodes)
        node->runAction(MoveTo::create(kPutBackTime, home));
}

MedicalView::MedicalView() : ActivityLayer(ActivityKind::MedicalView) {}

std::unique_ptr<Scene> MedicalView::scene() {
    return sceneHolding<MedicalView>();
}

std::unique_ptr<MedicalView> MedicalView::create() {
    return createNode<MedicalView>();
}

bool MedicalView::init() {
    if (!Layer::init())
        return false;
    chrome().begin();
    capsuleTagCounter_ = kFirstCapsuleTag;
    // Nothing here is shifted by I5_Width, and no voice greets the child.
    const CareScenery scenery = CareSceneryCreate(*this, character_, kMouth, nullptr, false);
    background_ = scenery.background;
    panel_ = scenery.panel;
    table_ = scenery.table;
    arrow_.create(*this, kArrowStart, kArrowZ);
    arrow_.bob({.at = kArrowStart, .placeFirst = false});
    chrome().GaugeBarsCreate();
    MainButtonCreate();
    chrome().SettingButtonCreate();
    InjectionCreate();
    Protin_Box_Create();
    Capsule_Create();
    schedule(&MedicalView::Health_Progress_Check);
    chrome().MenuButtonCreate();
    return true;
}

void MedicalView::MainButtonCreate() {
    const Vec2 f = designFactors();
    for (const MainButtonRow& row : kMainButtonRows) {
        mainButtons_[row.button] =
            addMenuButton(*panel_, {row.image, row.position, kNoTag, kMainButtonZ, f.x, f.y},
                          [this, handler = row.handler](MenuItem*) { (this->*handler)(); });
    }
}

// ---- the main buttons ----

void MedicalView::Main_Button_Show() {
    for (const MainButtonRow& row : kMainButtonRows)
        mainButtons_[row.button].menu->setPosition(row.position);
}

void MedicalView::Main_Button_Hide() {
    for (ImageButton& button : mainButtons_)
        button.menu->setPosition(kFar);
}

void MedicalView::Main_Button_Enabled() {
    // The full-health check switches them off again every frame; a tap landing between this
    // and the next check must not find them on.
    if (!isFullHealth()) {
        mainButtons_[Protein].menu->setEnabled(true);
        mainButtons_[Capsule].menu->setEnabled(true);
        if (injectionGiven_ == 0)
            mainButtons_[Injection].menu->setEnabled(true);
    }
    faceNormalExpression();
}

void MedicalView::Main_Button_Disabled() {
    setMainButtonsEnabled(false);
}

void MedicalView::setMainButtonsEnabled(bool enabled) {
    setButtonsEnabled(mainButtons_, enabled);
}

// ---- the reward and the full character ----

void MedicalView::giveReward() {
    HeartBurstCreate(*this);
    if (giveHealth(chrome().bars()))
        showFullHealth(chrome().bars(), mainButtons_, kRewardPulse);
}

void MedicalView::Health_Progress_Check() {
    if (!isFullHealth())
        return;
    arrow_.stopAndHide();
    showFullHealth(chrome().bars(), mainButtons_, kFullPulse);
}

void MedicalView::faceNormalExpression() {
    character_.faceNormalExpression();
}

void MedicalView::faceHappyExpression() {
    character_.faceHappyExpression();
}

// ---- touches ----

void MedicalView::touchDown(Vec2 at) {
    // Each check sees what the ones before it changed.
    liftBoxCap(at);
    takeSpoon(at);
    takeBottle(at);
    takeShake(at);
    takeCapsuleOrWater(at);
    touchPressZone(at);
}

void MedicalView::touchMove(Vec2 previous, Vec2 at) {
    dragEmptySpoon(at);
    dragLoadedSpoon(at);
    dragBottle(at);
    dragShake(at);
    dragCapsule(at);
    dragWater(at);
    dragSyringe(at);
    pushPlunger(previous, at);
}

void MedicalView::touchUp() {
    letGo();
}

// What the finger let go of goes home; only the first thing that applies.
void MedicalView::letGo() {
    if (spoonFlag_ == 1 && protinStep_ == 2) {
        spoon_->runAction(Sequence::create(MoveTo::create(kPutBackTime, kSpoonHome),
                                           CallFunc::create([this] { Object_Put_Down_Sound(); })));
        spoonFlag_ = 0;
    } else if (milkFlag_ == 1 && protinStep_ == 3) {
        bottle_->setZOrder(0);
        bottle_->runAction(Sequence::create(MoveTo::create(kPutBackTime, kBottleHome),
                                            CallFunc::create([this] { Object_Put_Down_Sound(); })));
        bottleShadow_->runAction(Sequence::create(DelayTime::create(kPutBackTime), Show::create()));
        milkFlag_ = 0;
    } else if (protinGlassFlag_ == 1 && protinStep_ == 4) {
        putBack({glassFront_, glassBack_, milk_}, kShakeGlassHome);
        putBack({straw_}, kStrawHome);
        protinGlassFlag_ = 0;
    } else if (capsuleFlag_ == 1) {
        putBack({capsule_}, kCapsuleWaits);
        character_.face().stopAllActions();
        faceNormalExpression();
        capsuleFlag_ = 0;
    } else if (waterGlassFlag_ == 1 && protinStep_ == 0) {
        putBack({glassFront_, glassBack_, water_}, kWaterGlassHome);
        waterGlassFlag_ = 0;
    }
}

void MedicalView::onExit() {
    // A drink cut short by leaving must not sip on in the next scene.
    sip_.stopIfPlaying();
    Layer::onExit();
}

PlayerState MedicalView::playerState() const {
    return {{"protein_step", std::int64_t{protinStep_}},
            {"spoon", std::int64_t{spoonFlag_}},
            {"milk", std::int64_t{milkFlag_}},
            {"shake_glass", std::int64_t{protinGlassFlag_}},
            {"capsule", std::int64_t{capsuleFlag_}},
            {"water_glass", std::int64_t{waterGlassFlag_}},
            {"syringe_carried", injectionActive_},
            {"press", pressFlag_},
            {"injection_given", std::int64_t{injectionGiven_}},
            {"sipping", sip_.isPlaying()}};
}

}  // namespace tumblekin
