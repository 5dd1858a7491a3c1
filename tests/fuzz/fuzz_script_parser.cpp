// The headless script parser: any text gives commands or an error on one of its lines.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "desktop/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = tumblekin::script::parseScript(text);
    int lines = 1;
    for (char c : text)
        lines += c == '\n';
    if (parsed.error &&
        (parsed.error->line < 1 || parsed.error->line > lines || parsed.error->reason.empty())) {
        __builtin_trap();
    }
    for (const auto& command : parsed.commands) {
        if (command.line < 1 || command.line > lines)
            __builtin_trap();
    }
    return 0;
}
