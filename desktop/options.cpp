#include "desktop/options.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "desktop/script.h"
#include "engine/services/language.h"

namespace tumblekin::desktop {

namespace {

template <class T>
bool readNumber(const std::string& text, T& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool readWindowSize(const std::string& text, int& w, int& h) {
    std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    return readNumber(text.substr(0, x), w) && readNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

std::set<std::string> commaList(const std::string& text) {
    std::set<std::string> names;
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');) {
        if (!name.empty())
            names.insert(name);
    }
    return names;
}

}  // namespace

Environment processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr || *value == '\0')
            return std::nullopt;
        return std::string(value);
    };
}

std::string languageFromEnvironment(const Environment& env) {
    for (const char* name : {"LC_ALL", "LANG"}) {
        if (auto value = env(name)) {
            if (auto code = engine::languageCode(*value))
                return *code;
        }
    }
    return "en";
}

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
           "  tumblekin [--assets DIR] [--seed N] [--lang xx] [--banner N] [--window WxH]\n"
           "            [--tracking-id ID] [--writable DIR] [--verbose]\n"
           "  tumblekin --headless --script FILE [--out DIR] [--host-missing M1,M2] [options]\n"
           "  tumblekin --monkey EVENTS [--seed N] [--out DIR] [--scenes FILE | --expect-scenes "
           "FILE]\n"
           "            [options]\n"
           "  tumblekin --bench N [--frames F]\n"
           "  (window, headless, monkey and bench: --renderer sdl|gles2, default sdl)\n"
           "  tumblekin --check-assets DIR\n"
           "  tumblekin --help\n";
}

std::string helpText() {
    return usage() +
           "\n"
           "script commands (one a line, '#' starts a comment; points are design points, origin\n"
           "bottom left):\n" +
           script::commandHelp();
}

ParsedOptions parseOptions(const std::vector<std::string>& args, const Environment& env,
                           const std::filesystem::path& defaultAssets) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    o.assets = defaultAssets;
    o.language = languageFromEnvironment(env);
    if (auto id = env("TUMBLEKIN_TRACKING_ID"))
        o.trackingId = *id;
    bool headless = false;
    bool monkey = false;
    std::optional<int> bench;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        auto fail = [&](const std::string& why) {
            parsed.error = flag + ": " + why;
            return parsed;
        };
        if (flag == "--help" || flag == "-h") {
            o.mode = Mode::Help;
            return parsed;
        }
        if (flag == "--headless") {
            headless = true;
            continue;
        }
        if (flag == "--verbose") {
            o.verbose = true;
            continue;
        }
        static const std::set<std::string> kTakesValue = {
            "--assets",        "--seed",     "--lang",         "--banner",   "--window",
            "--tracking-id",   "--writable", "--script",       "--out",      "--host-missing",
            "--bench",         "--frames",   "--check-assets", "--renderer", "--monkey",
            "--expect-scenes", "--scenes"};
        if (kTakesValue.count(flag) == 0)
            return fail("unknown option");
        auto v = value();
        if (!v)
            return fail("needs a value");
        if (flag == "--assets") {
            o.assets = *v;
        } else if (flag == "--seed") {
            std::uint32_t seed = 0;
            if (!readNumber(*v, seed))
                return fail("'" + *v + "' is not a whole number");
            o.seed = seed;
        } else if (flag == "--lang") {
            auto code = engine::languageCode(*v);
            if (!code)
                return fail("'" + *v + "' is not a two-letter language code");
            o.language = *code;
        } else if (flag == "--banner") {
            int n = 0;
            if (!readNumber(*v, n))
                return fail("'" + *v + "' is not a whole number");
            o.banner = n;
        } else if (flag == "--window") {
            if (!readWindowSize(*v, o.windowWidth, o.windowHeight)) {
                return fail("'" + *v + "' is not a size like 1024x768");
            }
        } else if (flag == "--tracking-id") {
            o.trackingId = *v;
        } else if (flag == "--writable") {
            o.writable = std::filesystem::path(*v);
        } else if (flag == "--script") {
            o.script = *v;
        } else if (flag == "--out") {
            o.out = *v;
        } else if (flag == "--host-missing") {
            o.hostMissing = commaList(*v);
        } else if (flag == "--bench") {
            int n = 0;
            if (!readNumber(*v, n) || n < 1)
                return fail("'" + *v + "' is not a sprite count");
            bench = n;
        } else if (flag == "--frames") {
            if (!readNumber(*v, o.benchFrames) || o.benchFrames < 1) {
                return fail("'" + *v + "' is not a frame count");
            }
        } else if (flag == "--monkey") {
            if (!readNumber(*v, o.monkeyEvents) || o.monkeyEvents < 1)
                return fail("'" + *v + "' is not a number of events");
            monkey = true;
        } else if (flag == "--scenes" || flag == "--expect-scenes") {
            o.sceneList = std::filesystem::path(*v);
            o.mustReachScenes = flag == "--expect-scenes";
        } else if (flag == "--renderer") {
            if (*v == "sdl") {
                o.renderer = RendererKind::Sdl;
            } else if (*v == "gles2") {
                o.renderer = RendererKind::Gles2;
            } else {
                return fail("'" + *v + "' is not a renderer (sdl or gles2)");
            }
        } else if (flag == "--check-assets") {
            o.mode = Mode::CheckAssets;
            o.checkAssetsDir = *v;
        }
    }

    if (o.mode == Mode::CheckAssets)
        return parsed;
    if (headless + monkey + bench.has_value() > 1) {
        parsed.error = "--headless, --monkey and --bench do not go together";
    } else if (monkey) {
        o.mode = Mode::Monkey;
        if (!o.script.empty())
            parsed.error = "--monkey plays by itself: no --script";
    } else if (headless) {
        o.mode = Mode::Headless;
        if (o.script.empty())
            parsed.error = "--headless needs --script FILE";
    } else if (bench) {
        o.mode = Mode::Bench;
        o.benchSprites = *bench;
    } else if (!o.script.empty()) {
        parsed.error = "--script runs only with --headless";
    }
    if (o.sceneList && o.mode != Mode::Monkey && parsed.error.empty())
        parsed.error = "--scenes and --expect-scenes go with --monkey";
    return parsed;
}

}  // namespace tumblekin::desktop
