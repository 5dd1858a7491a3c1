/*
 * Builds a menu screen from one table row and turns presses into scene changes. init runs the
 * row's steps in order; the panel step makes the content layer and its buttons, which all share
 * one handler. That handler finds the pressed button's row by its tag, plays the row's sound and
 * starts a pulse whose callback opens the destination. The back key skips the pulse, and touches
 * only update the remembered position.
 */
#include "Classes/menus/chooser.h"

#include "Classes/shell/demo_class.h"
#include "Classes/shell/google_analytics.h"
#include "Classes/shell/scenes.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/drop_in_panel.h"
#include "Classes/widgets/image_button.h"
#include "Classes/widgets/menu_touch.h"
#include "Classes/widgets/press_pulse.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

namespace {

// A design scale's factors on the running window.
Vec2 factorsOf(DesignScale scale) {
    // On a 2048 by 768 window Full gives {2, 1}, stretching the picture, while Mean gives {1.5,
    // 1.5} and keeps its proportions.
    switch (scale) {
        case DesignScale::One:
            return {1, 1};
        case DesignScale::Full:
            return designFactors();
        case DesignScale::Mean:
            return {meanDesignFactor(), meanDesignFactor()};
    }
    return {1, 1};
}

void applyScale(Node& node, DesignScale scale) {
    const Vec2 f = factorsOf(scale);
    node.setScale(f.x, f.y);
}

}  // namespace

bool Chooser::init() {
    if (!Layer::init())
        return false;
    // The order matters to the host calls: the hub's row sends its analytics screen last, after
    // the panel, the workout row sends it second.
    for (ChooserStep step : table_.steps)
        runStep(step);
    return true;
}

void Chooser::runStep(ChooserStep step) {
    switch (step) {
        case ChooserStep::NotHomeScreen:
            demoClass::PymPromotion_ShowHomeScreenPopup(false);
            break;
        case ChooserStep::ShowMoreButton:
            demoClass::PymPromotion_ShowMoreButton();
            break;
        case ChooserStep::FullScreenAd:
            demoClass::ShowFullScreenAd();
            break;
        case ChooserStep::SendScreen:
            GoogleAnalytics::sendScreen(table_.screenName);
            break;
        case ChooserStep::EnableBackKey:
            setKeypadEnabled(true);
            break;
        case ChooserStep::EnableTouches:
            setTouchEnabled(true);
            break;
        case ChooserStep::Backdrop:
            BackdropCreate();
            break;
        case ChooserStep::Greeting:
            if (table_.greeting != nullptr)
                sound().playEffect(table_.greeting);
            break;
        case ChooserStep::DropInPanel:
            PanelCreate();
            break;
    }
}

void Chooser::BackdropCreate() {
    background_ = addChild(Sprite::create(table_.background));
    background_->setPosition(512, 384);
    applyScale(*background_, table_.backdropScale);
    frame_ = addChild(Sprite::create(table_.frame));
    frame_->setPosition(512, 384);
    applyScale(*frame_, table_.backdropScale);
}

void Chooser::PanelCreate() {
    // content_ has to be set before the loop below, because ButtonCreate adds each button to it.
    content_ = addDropInPanel(*this);
    panel_ = content_->addChild(Sprite::create(table_.panel));
    panel_->setPosition(510, 361);
    applyScale(*panel_, table_.panelScale);
    // A row without title text, such as the sports chooser's, leaves title_ null.
    if (const ChooserTitle& t = table_.title; t.text != nullptr) {
        title_ = content_->addChild(Label::create(t.text, t.font, t.size), t.z);
        title_->setPosition(t.position);
        title_->setColor(t.colour);
        title_->setOpacity(255);
    }
    for (const ChooserButton& row : chooserButtons(table_.kind))
        ButtonCreate(row);
}

void Chooser::ButtonCreate(const ChooserButton& row) {
    // The scale is the button's own, not the panel's: in the sports chooser the game buttons use
    // Full but the back button Mean.
    const Vec2 f = factorsOf(row.scale);
    addPanelButton(*content_,
                   {.image = row.image,
                    .position = row.position,
                    .tag = row.tag,
                    .scaleX = f.x,
                    .scaleY = f.y},
                   [this](MenuItem* item) { Button_Select_Action(item); });
}

const ChooserButton* Chooser::rowOf(int tag) const {
    // Tags repeat between choosers (101 occurs in all four), so the search must stay within this
    // chooser's rows.
    for (const ChooserButton& row : chooserButtons(table_.kind)) {
        if (row.tag == tag)
            return &row;
    }
    return nullptr;
}

void Chooser::Button_Select_Action(MenuItem* item) {
    // The row lives in a static table, so the pointer captured below is still valid when the
    // delayed callback runs. A tag without a row plays and opens nothing.
    if (const ChooserButton* row = rowOf(item->tag())) {
        sound().playEffect(row->sound);
        // The button stays enabled: a second press restarts the bounce and the wait.
        runPressPulse(
            *item, [this, row, item] { runOperation(*row, item); },
            factorsOf(table_.pulseAround).x);
    }
    // Outside the row check and not delayed, so the promotion button goes at the press itself,
    // before the scene changes.
    if (table_.pressHidesMoreButton)
        demoClass::PymPromotion_HideMoreButton();
}

void Chooser::runOperation(const ChooserButton& row, MenuItem* item) {
    if (table_.operationEnablesButton)
        item->setEnabled(true);
    openScene(row.opens);
}

void Chooser::onKeyBack() {
    openScene(table_.backKey);
}

void Chooser::onTouchesBegan(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouch(touches, lastTouch_);
}

void Chooser::onTouchesMoved(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouch(touches, lastTouch_);
}

void Chooser::onTouchesEnded(const std::vector<Touch*>& touches) {
    lastTouch_ = rememberTouchUp(touches, lastTouch_);
}

}  // namespace tumblekin
