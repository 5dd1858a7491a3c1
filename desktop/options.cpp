/*
 * Turns the argument list and a few environment variables into one Options value or an error text.
 * parseOptions fills a CommandLine with defaults, hands it with optionTable() to
 * hostkit::readOptions, and then lets settleMode pick a mode from the switches gathered. The read
 * functions share one convention: an empty string means the value was taken, anything else says
 * why it was refused. The help text is built from the same table, so a row added there is both
 * read and listed.
 */
#include "desktop/options.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "desktop/script.h"
#include "engine/decimal_text.h"
#include "engine/services/language.h"

namespace tumblekin::desktop {

namespace {

// The options as they are read: which modes were asked for is settled once all are read.
struct CommandLine : Options {
    // These switches stay apart from mode so that settleMode can still see two of them given
    // together; writing mode at once would let the later one hide the earlier.
    bool headless = false;
    bool monkey = false;
    bool sceneBench = false;
};

using Row = hostkit::OptionRow<CommandLine>;
using hostkit::storeValue;
using hostkit::turnOn;

std::string quoted(const std::string& value) {
    return "'" + value + "'";
}

// Empty pieces are dropped and duplicates merge in the set, so "a,,b,a" gives {a, b}. Spaces are
// kept as part of a name.
std::set<std::string> commaList(const std::string& text) {
    std::set<std::string> names;
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');) {
        if (!name.empty())
            names.insert(name);
    }
    return names;
}

// ---- how each of the program's own options reads its value (a switch reads nothing) ----

std::string readHostMissing(CommandLine& o, const std::string& v) {
    o.hostMissing = commaList(v);
    return "";
}

std::string readMonkey(CommandLine& o, const std::string& v) {
    std::optional<long> events = engine::parseWhole<long>(v);
    // Text that does not parse, zero and negative counts all stop here, before anything is stored,
    // so monkey is set only along with a count of at least 1.
    if (!events || *events < 1)
        return quoted(v) + " is not a number of events";
    o.monkeyEvents = *events;
    o.monkey = true;
    return "";
}

// Shares sceneList with --expect-scenes. Each of the two writes both the file and the strictness,
// so whichever is read last decides both.
std::string readScenes(CommandLine& o, const std::string& v) {
    o.sceneList = std::filesystem::path(v);
    o.mustReachScenes = false;
    return "";
}

std::string readExpectScenes(CommandLine& o, const std::string& v) {
    o.sceneList = std::filesystem::path(v);
    o.mustReachScenes = true;
    return "";
}

std::string readCheckAssets(CommandLine& o, const std::string& v) {
    // Set directly, without a switch: settleMode leaves this mode as it finds it.
    o.mode = Mode::CheckAssets;
    o.checkAssetsDir = v;
    return "";
}

// Zero and negative numbers are accepted. The field is optional so that a given 0 can be told from
// no --banner at all.
std::string readBanner(CommandLine& o, const std::string& v) {
    std::optional<int> percent = engine::parseWhole<int>(v);
    if (!percent)
        return quoted(v) + " is not a whole number";
    o.banner = percent;
    return "";
}

std::string readWindow(CommandLine& o, const std::string& v) {
    // For "1024x768" x is 4, so the width comes from the first four characters and the height from
    // position 5 on. With no 'x' the height must be left empty explicitly: npos + 1 wraps to 0,
    // and "800" would pass as 800x800.
    std::size_t x = v.find('x');
    std::optional<int> w = engine::parseWhole<int>(std::string_view(v).substr(0, x));
    std::optional<int> h = x == std::string::npos
                               ? std::nullopt
                               : engine::parseWhole<int>(std::string_view(v).substr(x + 1));
    // Both sides are checked before either is stored, so a refused size leaves the default window
    // as it was.
    if (!w || !h || *w < 1 || *h < 1)
        return quoted(v) + " is not a size like 1024x768";
    o.windowWidth = *w;
    o.windowHeight = *h;
    return "";
}

std::string readRenderer(CommandLine& o, const std::string& v) {
    if (v == "sdl") {
        o.renderer = RendererKind::Sdl;
    } else if (v == "gles2") {
        o.renderer = RendererKind::Gles2;
    } else {
        return quoted(v) + " is not a renderer (sdl or gles2)";
    }
    return "";
}

std::string readHelp(CommandLine& o, const std::string&) {
    o.mode = Mode::Help;
    return "";
}

// Every option, in the order the help lists them: what runs, the launch options every host
// shares, then how the game runs here.
const std::vector<Row>& optionTable() {
    // Built once, on the first call, and shared by parsing and help through the returned
    // reference. Row order matters because it is the order of the help.
    static const std::vector<Row> rows = [] {
        // clang-format off
        const std::vector<Row> runs = {
        //      option             value        what it does                                               reads
            Row{"--headless",      "",          "play a script without a window (with --script)",         turnOn<CommandLine, &CommandLine::headless>},
            Row{"--script",        "FILE",      "the script a headless run plays",                        storeValue<CommandLine, &CommandLine::script>},
            Row{"--out",           "DIR",       "where screenshots and the monkey's files go (default .)", storeValue<CommandLine, &CommandLine::out>},
            Row{"--host-missing",  "M1,M2",     "host methods the desktop host lacks",                    readHostMissing},
            Row{"--monkey",        "EVENTS",    "a seeded random player, for that many events",           readMonkey},
            Row{"--scenes",        "FILE",      "the monkey counts which of the listed scenes it reached", readScenes},
            Row{"--expect-scenes", "FILE",      "the same, and fails unless it reached them all",         readExpectScenes},
            Row{"--scene-bench",   "",          "time every scene at 1x and 2x with both renderers",      turnOn<CommandLine, &CommandLine::sceneBench>},
            Row{"--check-assets",  "DIR",       "list what an asset folder lacks",                        readCheckAssets},
        };
        const std::vector<Row> here = {
            Row{"--assets",        "DIR",       "the asset folder (default: the pack this build drew)",   storeValue<CommandLine, &CommandLine::assets>},
            Row{"--writable",      "DIR",       "the folder of settings and saved pictures",              storeValue<CommandLine, &CommandLine::writable>},
            Row{"--banner",        "N",         "the host's ScaleMyView(N) once after start",             readBanner},
            Row{"--window",        "WxH",       "the window's size (default 1024x768)",                   readWindow},
            Row{"--renderer",      "sdl|gles2", "draw with SDL (default) or with OpenGL ES 2, as a phone", readRenderer},
            Row{"--verbose",       "",          "the window's terminal shows debug lines and host calls", turnOn<CommandLine, &CommandLine::verbose>},
            Row{"--help",          "",          "these lines and the script commands",                    readHelp},
            Row{"-h",              "",          "the same as --help",                                     readHelp},
        };
        // clang-format on
        std::vector<Row> rows = runs;
        // The shared launch options go between the two local groups, which is why those are
        // separate vectors.
        std::ranges::copy(hostkit::launchOptionRows<CommandLine>(), std::back_inserter(rows));
        std::ranges::copy(here, std::back_inserter(rows));
        return rows;
    }();
    return rows;
}

// Which mode the options ask for, and whether they go together: "" when they do.
std::string settleMode(CommandLine& o) {
    // These two modes were set while reading and win over the switches, so none of the checks
    // below apply to them.
    if (o.mode == Mode::Help || o.mode == Mode::CheckAssets)
        return "";
    // The sprite bench has no switch of its own in CommandLine; a sprite count above zero stands
    // for it.
    const bool bench = o.benchSprites > 0;
    // Each bool adds as 0 or 1, so --headless with --monkey sums to 2 and is refused. Past this
    // point at most one is set, and the order of the branches below does not affect the choice.
    if (o.headless + o.monkey + bench + o.sceneBench > 1)
        return "--headless, --monkey, --bench and --scene-bench do not go together";
    if (o.monkey) {
        o.mode = Mode::Monkey;
        if (!o.script.empty())
            return "--monkey plays by itself: no --script";
    } else if (o.headless) {
        o.mode = Mode::Headless;
        if (o.script.empty())
            return "--headless needs --script FILE";
    } else if (bench) {
        o.mode = Mode::Bench;
    } else if (o.sceneBench) {
        o.mode = Mode::SceneBench;
    } else if (!o.script.empty()) {
        return "--script runs only with --headless";
    }
    // Has to follow the branches above, since mode is only final there.
    if (o.sceneList && o.mode != Mode::Monkey)
        return "--scenes and --expect-scenes go with --monkey";
    return "";
}

}  // namespace

// An unset variable and an empty one both come back as nullopt, so an empty LC_ALL lets LANG
// decide and an empty XDG_DATA_HOME falls back to HOME.
Environment processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr || *value == '\0')
            return std::nullopt;
        return std::string(value);
    };
}

// LC_ALL is asked first. A value that yields no language code does not end the search; LANG still
// gets its turn.
std::string languageFromEnvironment(const Environment& env) {
    for (const char* name : {"LC_ALL", "LANG"}) {
        if (auto value = env(name)) {
            if (auto code = engine::languageCode(*value))
                return *code;
        }
    }
    return "en";
}

// Only works out the path, taking the first source that has a value; the folder is not created
// here. The system's temporary folder is the last resort.
std::filesystem::path defaultWritableDir(const Environment& env) {
    if (auto data = env("XDG_DATA_HOME"))
        return std::filesystem::path(*data) / "tumblekin";
    if (auto home = env("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "tumblekin";
    }
    return std::filesystem::temp_directory_path() / "tumblekin";
}

std::string usage() {
    return "usage:\n"
           "  tumblekin [options]                           the game in a window\n"
           "  tumblekin --headless --script FILE [options]  a script played without a window\n"
           "  tumblekin --monkey EVENTS [options]           a seeded random player\n"
           "  tumblekin --bench N [--frames F] [options]    the sprite bench\n"
           "  tumblekin --scene-bench [--frames F] [--scale 1|2]  every scene's frame time\n"
           "  tumblekin --check-assets DIR                  what an asset folder lacks\n"
           "  tumblekin --help\n"
           "options:\n" +
           hostkit::optionHelp<CommandLine>(optionTable());
}

std::string helpText() {
    return usage() +
           "\n"
           "script commands (one a line, '#' starts a comment; points are design points, origin\n"
           "bottom left):\n" +
           script::commandHelp();
}

// Defaults and environment values go in before the arguments are read, so an option that stores to
// the same field replaces them. Options are returned even when error is set, so callers must look
// at error first.
ParsedOptions parseOptions(const std::vector<std::string>& args, const Environment& env,
                           const std::filesystem::path& defaultAssets) {
    CommandLine line;
    line.assets = defaultAssets;
    line.language = languageFromEnvironment(env);
    if (auto id = env("TUMBLEKIN_TRACKING_ID"))
        line.trackingId = *id;
    std::vector<hostkit::OptionProblem> problems =
        hostkit::readOptions<CommandLine>(optionTable(), args, line);
    ParsedOptions parsed;
    if (line.mode == Mode::Help) {
        // Asked for help: the help, whatever else the line holds.
    } else if (!problems.empty()) {
        // Only the first problem is reported, and settleMode is not run on a line that was
        // misread.
        parsed.error = problems.front().option + ": " + problems.front().why;
    } else {
        parsed.error = settleMode(line);
    }
    // The scene bench plays a hundred scenes: fewer frames each than the sprite bench's.
    if (line.mode == Mode::SceneBench && std::ranges::find(args, "--frames") == args.end())
        line.benchFrames = kSceneBenchFrames;
    // Copies just the Options part of the CommandLine; the three switches end here, having done
    // their work in settleMode.
    parsed.options = line;
    return parsed;
}

}  // namespace tumblekin::desktop
