// The text the host hands to ScaleMyView: whatever it holds, the game either scales the running
// scene for a banner, to between half and all of the screen's height, or ignores the text with a
// log line, and the frames and drawing go on.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/shell/demo_class.h"
#include "Classes/shell/game_state.h"
#include "Classes/shell/start_entry.h"
#include "engine/nodes/scene.h"
#include "engine/render/draw_list.h"
#include "tests/fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& e = fuzzing::fuzzEngine();
    static bool started = [] {
        tumblekin::startEntry(1024, 768);
        return true;
    }();
    (void)started;
    // The host's text reaches the game as a C string: it ends at the first NUL.
    std::string text(reinterpret_cast<const char*>(data), size);
    tumblekin::demoClass::ScaleMyView(text.c_str());
    engine::DrawList list;
    for (int frame = 0; frame < 40; ++frame)
        e->director().step(1.0f / 60);
    e->director().collectDrawList(list);
    const float height = e->director().runningScene()->scaleY();
    if (height < 0.5f - 1e-4f || height > 1.0f + 1e-4f)
        __builtin_trap();
    e->events().clear();
    return 0;
}
