/*
 * Makes the sprite bench's picture and the scene that shows it. The picture is computed pixel by
 * pixel, while the scene puts its sprites on one layer and gives each two endless actions, a turn
 * and a pulse, so the load lasts as long as the scene runs.
 */
#include "hostkit/bench_scene.h"

#include <cmath>
#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

namespace tumblekin::hostkit {

namespace {
constexpr int kSpriteSize = 64;
}  // namespace

float benchTurnSeconds(int i) {
    return 1.5f + static_cast<float>(i % 4) * 0.5f;
}

engine::Image benchSpriteImage() {
    engine::Image image{kSpriteSize, kSpriteSize, {}};
    image.rgba.resize(kSpriteSize * kSpriteSize * 4);
    const float r = kSpriteSize / 2.0f;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            // Distance from the disc's centre in radii, measured at the pixel's middle: pixel (0,
            // 0) gives about 1.39 and is fully clear, while alpha just inside the rim is still
            // about 127.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            auto* p = &image.rgba[static_cast<std::size_t>(y * kSpriteSize + x) * 4];
            p[0] = static_cast<std::uint8_t>(255 * x / kSpriteSize);
            p[1] = 180;
            p[2] = static_cast<std::uint8_t>(255 * y / kSpriteSize);
            p[3] = d > 1 ? 0 : static_cast<std::uint8_t>(255 * (1 - d * d * 0.5f));
        }
    }
    return image;
}

std::unique_ptr<engine::Scene> benchScene(engine::Engine& e, int count) {
    using namespace engine;
    auto scene = Scene::create();
    Layer* layer = scene->addChild(Layer::create());
    for (int i = 0; i < count; ++i) {
        Sprite* s = layer->addChild(Sprite::create(kBenchSpriteFile));
        s->setPosition(e.random().uniformReal(0, 1024), e.random().uniformReal(0, 768));
        s->setOpacity(160);
        // A full 360 ends where it began, so the repeat shows no jump.
        s->runAction(RepeatForever::create(RotateBy::create(benchTurnSeconds(i), 360)));
        s->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(1.0f, 1.5f), ScaleTo::create(1.0f, 0.5f))));
    }
    return scene;
}

}  // namespace tumblekin::hostkit
