// The headless script parser: any text gives commands or an error on one of its lines, and
// every command it accepts is written back (as the monkey writes its scripts) to a line that
// parses to the same command.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "desktop/script.h"

namespace {

using tumblekin::script::Command;

bool same(const Command& a, const Command& b) {
    return a.op == b.op && a.number == b.number && a.point.x == b.point.x &&
           a.point.y == b.point.y && a.touchId == b.touchId && a.name == b.name &&
           a.images == b.images && a.argument == b.argument && a.setting == b.setting;
}

}  // namespace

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
    for (const Command& command : parsed.commands) {
        if (command.line < 1 || command.line > lines)
            __builtin_trap();
        auto again = tumblekin::script::parseScript(tumblekin::script::commandLine(command));
        if (again.error || again.commands.size() != 1 || !same(again.commands[0], command))
            __builtin_trap();
    }
    return 0;
}
