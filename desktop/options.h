#pragma once
// The command line of the `tumblekin` program.
//
//   tumblekin [--assets DIR] [--seed N] [--lang xx] [--banner N] [--window WxH]
//             [--tracking-id ID] [--writable DIR] [--verbose]        the game in a window
//   tumblekin --headless --script FILE [--out DIR] [--host-missing M1,M2] [the options above]
//   tumblekin --monkey EVENTS [--seed N] [--out DIR] [--scenes FILE | --expect-scenes FILE]
//                                                                     a seeded random player
//   tumblekin --bench N [--frames F]                                  the sprite bench
//   any of the first four with --renderer sdl|gles2 (default sdl)
//   tumblekin --check-assets DIR                                      check an asset folder
//   tumblekin --help                                                  the lines above
// The window's terminal shows warnings only; --verbose adds the game's debug lines, the host's
// calls and what the sound drivers say.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tumblekin::desktop {

enum class Mode { Window, Headless, Monkey, Bench, CheckAssets, Help };
// SDL's own renderer, or the OpenGL ES 2 renderer that a phone draws with.
enum class RendererKind { Sdl, Gles2 };

struct Options {
    Mode mode = Mode::Window;
    std::filesystem::path assets;       // the placeholder pack the build makes, by default
    std::optional<std::uint32_t> seed;  // default: 1 headless, the clock in a window
    std::string language = "en";        // two letters
    std::optional<int> banner;          // ScaleMyView(N) once after start
    int windowWidth = 1024, windowHeight = 768;
    std::string trackingId;
    std::optional<std::filesystem::path> writable;  // default: a data folder (window) or a
                                                    // fresh temporary folder (headless)
    std::filesystem::path script;
    std::filesystem::path out = ".";
    std::set<std::string> hostMissing;
    long monkeyEvents = 0;
    std::optional<std::filesystem::path> sceneList;  // scenes the monkey reports its coverage of
    bool mustReachScenes = false;                    // and fails unless it reached them all
    int benchSprites = 0;
    int benchFrames = 300;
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
