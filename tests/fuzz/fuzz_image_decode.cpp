// The full image decode: bytes taken as an image the way the texture cache takes an embedded
// one (its size from the header), then decoded and drawn by the SDL renderer on the offscreen
// software surface. A broken image draws nothing and says why; nothing else happens.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/render/draw_list.h"
#include "engine/resources/texture_cache.h"
#include "tests/fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& e = fuzzing::fuzzEngine();
    static std::unique_ptr<engine::sdl::SdlRenderer> renderer =
        engine::sdl::SdlRenderer::offscreen(64, 64);
    if (!renderer)
        __builtin_trap();

    std::shared_ptr<engine::Texture> texture =
        e->textures().addEncoded("fuzz.png", std::vector<std::uint8_t>(data, data + size));
    if (texture) {
        engine::DrawList list;
        engine::SpriteDraw sprite;
        sprite.texture = texture;
        sprite.size = texture->size;
        sprite.transform =
            engine::Affine{64 / texture->size.width, 0, 0, 64 / texture->size.height, 0, 0};
        sprite.color = {255, 255, 255, 255};
        list.add(sprite);
        renderer->renderToImage(list, {64, 64}, 64, 64);
    }
    e->events().clear();
    e->textures().removeAllTextures();
    return 0;
}
