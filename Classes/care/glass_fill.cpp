/*
 * Builds a liquid bar and hands it to the scene, returning a pointer through which the caller can
 * fill it.
 */
#include "Classes/care/glass_fill.h"

#include <utility>

#include "Classes/widgets/design_factors.h"
#include "engine/nodes/sprite.h"

namespace tumblekin {

using namespace engine;

ProgressTimer* addGlassFill(Node& scene, const std::string& image, Vec2 at) {
    auto fill = ProgressTimer::create(Sprite::create(image));
    fill->setType(ProgressType::Bar);
    fill->setMidpoint({0, 0});
    // Changes only the height, growing from the midpoint at the bottom.
    fill->setBarChangeRate({0, 1});
    const Vec2 f = designFactors();
    fill->setScale(f.x, f.y);
    fill->setPosition(at);
    return scene.addChild(std::move(fill));
}

}  // namespace tumblekin
