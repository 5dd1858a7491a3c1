/*
 * Binds the shared chooser screen to the hub's table row; the Chooser base does the rest once
 * create or scene builds an instance.
 */
#include "Classes/menus/choose_activity_view.h"

#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

ChooseActivityView::ChooseActivityView() : Chooser(chooserTable(ChooserKind::ChooseActivityView)) {}

std::unique_ptr<engine::Scene> ChooseActivityView::scene() {
    return sceneHolding<ChooseActivityView>();
}

std::unique_ptr<ChooseActivityView> ChooseActivityView::create() {
    return engine::createNode<ChooseActivityView>();
}

}  // namespace tumblekin
