/*
 * Builds a Chooser from the table that ChooserKind::SportsSelectView selects; scene() wraps it for
 * the scene list, which knows it by the class name.
 */
#include "Classes/menus/sports_select_view.h"

#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

SportsSelectView::SportsSelectView() : Chooser(chooserTable(ChooserKind::SportsSelectView)) {}

std::unique_ptr<engine::Scene> SportsSelectView::scene() {
    return sceneHolding<SportsSelectView>();
}

std::unique_ptr<SportsSelectView> SportsSelectView::create() {
    return engine::createNode<SportsSelectView>();
}

}  // namespace tumblekin
