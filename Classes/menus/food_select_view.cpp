/*
 * Builds a Chooser from the table that ChooserKind::FoodSelectView selects and wraps it in a
 * scene, adding no behaviour of its own.
 */
#include "Classes/menus/food_select_view.h"

#include "Classes/widgets/scene_holding.h"

namespace tumblekin {

FoodSelectView::FoodSelectView() : Chooser(chooserTable(ChooserKind::FoodSelectView)) {}

std::unique_ptr<engine::Scene> FoodSelectView::scene() {
    return sceneHolding<FoodSelectView>();
}

std::unique_ptr<FoodSelectView> FoodSelectView::create() {
    return engine::createNode<FoodSelectView>();
}

}  // namespace tumblekin
