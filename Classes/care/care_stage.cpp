/*
 * Puts together the shared set of a care scene and returns pointers to the parts a scene may go on
 * working with. CareSceneryCreate runs the builders in drawing order, so the table added after the
 * character covers it, while the side panel picture goes into the sliding layer and rides with it.
 */
#include "Classes/care/care_stage.h"

#include <memory>
#include <utility>

#include "Classes/care/care_character.h"
#include "Classes/shell/game_state.h"
#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"
#include "engine/actions/actions.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

float lessInset(float x) {
    return x - static_cast<float>(I5_Width);
}

CareScenery CareSceneryCreate(Layer& scene, CareCharacter& character, Vec2 mouth,
                              const char* greeting, bool shiftedPanel) {
    CareScenery scenery;
    scenery.background = addPicture(scene, "main_bg.png", {512, 384});
    if (greeting != nullptr)
        sound().playEffect(greeting);
    scenery.panel = addSlidingPanel(scene);
    character.CharacterCreate(scene, mouth);
    scenery.table = addTable(scene);
    addSidePanel(*scenery.panel, shiftedPanel);
    return scenery;
}

Layer* addSlidingPanel(Node& scene) {
    Layer* panel = scene.addChild(Layer::create());
    panel->setContentSize(director().winSize());
    panel->setPosition(kPanelStart);
    // Back-out easing overshoots, so the panel runs a little past x 0 before it settles there.
    panel->runAction(EaseBackOut::create(MoveTo::create(kPanelSlideTime, {0, 0})));
    return panel;
}

Sprite* addSidePanel(Layer& panel, bool shifted) {
    const float x = shifted ? lessInset(112) : 112.0f;
    return addPicture(panel, "foodview_panel.png", {x, 372});
}

Sprite* addTable(Node& scene) {
    Sprite* table = addPicture(scene, "foodview_table.png", {632, 237});
    // With the anchor at the top middle, y 237 is the table's upper edge whatever the picture's
    // height.
    table->setAnchorPoint({0.5f, 1});
    return table;
}

ProgressTimer* addFillingBar(Node& parent, const std::string& image, Vec2 at, int z) {
    auto bar = ProgressTimer::create(Sprite::create(image));
    bar->setType(ProgressType::Bar);
    // Growth starts at the bottom and changes the height alone: at 25 percent the lowest quarter
    // shows in full width.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({0, 1});
    const Vec2 f = designFactors();
    bar->setScale(f.x, f.y);
    bar->setPosition(at);
    return parent.addChild(std::move(bar), z);
}

}  // namespace tumblekin
