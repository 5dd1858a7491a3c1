/*
 * Hands the workout row of the chooser table to the Chooser base, which supplies the layout, the
 * presses and the back key.
 */
#include "Classes/menus/choose_work_out.h"

#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

ChooseWorkOut::ChooseWorkOut() : Chooser(chooserTable(ChooserKind::ChooseWorkOut)) {}

std::unique_ptr<engine::Scene> ChooseWorkOut::scene() {
    return sceneHolding<ChooseWorkOut>();
}

std::unique_ptr<ChooseWorkOut> ChooseWorkOut::create() {
    return engine::createNode<ChooseWorkOut>();
}

}  // namespace tumblekin
