// The medicine scene: building it, the three main buttons, the reward, the full-health check
// and the touch callbacks that hand each touch to the treatments in turn. The treatments
// themselves are components of their own: medical_capsule, medical_protein, medical_injection.

#include "Classes/care/medical_view.h"

#include <cstdint>

#include "Classes/care/care_stage.h"
#include "Classes/care/health_reward.h"
#include "Classes/care/medical_places.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/scene_holding.h"
#include "Classes/widgets/table_order.h"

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

const char* treatmentName(const std::optional<MedicalView::MainButton>& treatment) {
    if (!treatment)
        return "";
    switch (*treatment) {
        case MedicalView::Injection:
            return "injection";
        case MedicalView::Protein:
            return "protein";
        case MedicalView::Capsule:
        case MedicalView::kMainButtons:
            break;
    }
    return "capsule";
}

}  // namespace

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
    // Nothing here is shifted by I5_Width, and no voice greets the child.
    const CareScenery scenery = CareSceneryCreate(*this, character_, kMouth, nullptr, false);
    background_ = scenery.background;
    panel_ = scenery.panel;
    table_ = scenery.table;
    room_.view = this;
    room_.panel = panel_;
    room_.character = &character_;
    room_.arrow = &arrow_;
    room_.sip = &sip_;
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

void MedicalView::Capsule_Create() {
    capsule_.create();
}

void MedicalView::Protin_Box_Create() {
    shake_.create();
}

void MedicalView::InjectionCreate() {
    injection_.create();
}

// ---- the main buttons ----

bool MedicalView::beginTreatment(MainButton treatment) {
    if (treatment_)
        return false;
    treatment_ = treatment;
    return true;
}

void MedicalView::treatmentOver() {
    treatment_.reset();
}

void MedicalView::InjectionAction() {
    if (beginTreatment(Injection))
        injection_.start();
}

void MedicalView::ProtinAction() {
    if (beginTreatment(Protein))
        shake_.start();
}

void MedicalView::CapsuleAction() {
    if (beginTreatment(Capsule))
        capsule_.start();
}

// The capsule treatment ends by showing the buttons it hid.
void MedicalView::Main_Button_Show() {
    for (const MainButtonRow& row : kMainButtonRows)
        mainButtons_[row.button].menu->setPosition(row.position);
    treatmentOver();
}

void MedicalView::Main_Button_Hide() {
    for (ImageButton& button : mainButtons_)
        button.menu->setPosition(kFar);
}

// The shake and the injection end by switching the buttons back on.
void MedicalView::Main_Button_Enabled() {
    // The full-health check switches them off again every frame; a tap landing between this
    // and the next check must not find them on.
    if (!isFullHealth()) {
        mainButtons_[Protein].menu->setEnabled(true);
        mainButtons_[Capsule].menu->setEnabled(true);
        if (!injection_.given())
            mainButtons_[Injection].menu->setEnabled(true);
    }
    faceNormalExpression();
    treatmentOver();
}

void MedicalView::Main_Button_Disabled() {
    setMainButtonsEnabled(false);
}

void MedicalView::setMainButtonsEnabled(bool enabled) {
    setButtonsEnabled(mainButtons_, enabled);
}

// ---- the treatments' steps, by the names the game has always called them ----

void MedicalView::Capsule_Select_Action(MenuItem* item) {
    capsule_.choose(item);
}

void MedicalView::Capsule_Arrow_Point() {
    capsule_.pointArrowToMouth();
}

void MedicalView::CapsuleComplete() {
    capsule_.complete();
}

void MedicalView::Capsule_Hide() {
    capsule_.hide();
}

void MedicalView::Capsule_Button_Enabled() {
    capsule_.setButtonsEnabled(true);
}

void MedicalView::Capsule_Button_Disabled() {
    capsule_.setButtonsEnabled(false);
}

void MedicalView::Protin_Box_Hide() {
    shake_.hide();
}

void MedicalView::Milk_Pour_Animation() {
    shake_.pourMilk();
}

void MedicalView::Milk_Pour_Complete() {
    shake_.milkPoured();
}

void MedicalView::DrinkComplete() {
    shake_.drunk();
}

void MedicalView::Object_Put_Down_Sound() {
    shake_.putDownSound();
}

void MedicalView::InjectionAnimationComplete() {
    injection_.complete();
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

// ---- touches: the shake's pieces first, then the capsule and its water, then the syringe ----

void MedicalView::touchDown(const Finger& finger) {
    shake_.touchDown(finger);
    capsule_.touchDown(finger);
    injection_.touchDown(finger);
}

void MedicalView::touchMove(const Finger& finger) {
    shake_.touchMove(finger);
    capsule_.touchMove(finger);
    injection_.touchMove(finger);
}

void MedicalView::touchUp(const Finger& finger) {
    shake_.touchUp(finger);
    capsule_.touchUp(finger);
    injection_.touchUp(finger);
}

void MedicalView::onExit() {
    // A drink cut short by leaving must not sip on in the next scene.
    sip_.stopIfPlaying();
    Layer::onExit();
}

PlayerState MedicalView::playerState() const {
    PlayerState state{{"treatment", std::string(treatmentName(treatment_))}};
    shake_.describe(state);
    capsule_.describe(state);
    injection_.describe(state);
    state.emplace_back("sipping", sip_.isPlaying());
    return state;
}

}  // namespace tumblekin
