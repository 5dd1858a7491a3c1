// The particle definition reader: the property list, its base64 and gzip or zlib image, and a
// system built from whatever it accepts, run for a second and drawn. Any file gives a system
// (an empty one when the file is broken) and the frames go on.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/nodes/layer.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/scene.h"
#include "engine/render/draw_list.h"
#include "tests/fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& e = fuzzing::fuzzEngine();
    {
        std::ofstream file(e.folder() / "fuzz.plist", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto scene = engine::Scene::create();
    engine::Layer* layer = scene->addChild(engine::Layer::create());
    layer->addChild(engine::ParticleSystem::create("fuzz.plist"))->setPosition(512, 384);
    e->director().runWithScene(std::move(scene));
    engine::DrawList list;
    for (int frame = 0; frame < 60; ++frame) {
        e->director().step(1.0f / 60);
        list.clear();
        e->director().collectDrawList(list);
    }
    e->events().clear();
    e->textures().removeAllTextures();
    return 0;
}
