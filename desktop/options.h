#pragma once
// The command line of the `tumblekin` program: the game in a window, a script played headless,
// the monkey, the sprite bench, the scene bench or the asset check, with the options of the table
// in options.cpp
// (`tumblekin --help` prints it). The window's terminal shows warnings only; --verbose adds the
// game's debug lines, the host's calls and what the sound drivers say.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hostkit/launch_options.h"

namespace tumblekin::desktop {

enum class Mode { Window, Headless, Monkey, Bench, SceneBench, CheckAssets, Help };
// SDL's own renderer, or the OpenGL ES 2 renderer that a phone draws with.
enum class RendererKind { Sdl, Gles2 };

// Frames the scene bench times in each scene unless --frames says otherwise.
inline constexpr int kSceneBenchFrames = 120;

// The launch options (language, seed, tracking id, bench, the pictures' scale) and the
// program's own; the seed's
// default is 1 headless and the clock in a window.
struct Options : hostkit::LaunchOptions {
    Mode mode = Mode::Window;
    std::filesystem::path assets;  // the placeholder pack the build makes, by default
    std::optional<int> banner;     // ScaleMyView(N) once after start
    int windowWidth = 1024, windowHeight = 768;
    std::optional<std::filesystem::path> writable;  // default: a data folder (window) or a
                                                    // fresh temporary folder (headless)
    std::filesystem::path script;
    std::filesystem::path out = ".";
    std::set<std::string> hostMissing;
    long monkeyEvents = 0;
    std::optional<std::filesystem::path> sceneList;  // scenes the monkey reports its coverage of
    bool mustReachScenes = false;                    // and fails unless it reached them all
    std::filesystem::path checkAssetsDir;
    RendererKind renderer = RendererKind::Sdl;
    bool verbose = false;  // the window's terminal shows everything, not only warnings
};

// What the options read from the environment.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
Environment processEnvironment();

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is fine
};

ParsedOptions parseOptions(const std::vector<std::string>& args, const Environment& env,
                           const std::filesystem::path& defaultAssets);

// The device language from LC_ALL or LANG ("de_DE.UTF-8" -> "de"); "en" when neither says.
std::string languageFromEnvironment(const Environment& env);
// ~/.local/share/tumblekin, or under XDG_DATA_HOME when it is set.
std::filesystem::path defaultWritableDir(const Environment& env);

// The command lines, as printed after a wrong option.
std::string usage();
// The command lines and every script command, as `tumblekin --help` prints them.
std::string helpText();

}  // namespace tumblekin::desktop
