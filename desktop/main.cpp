// tumblekin: the game's desktop host. Runs the game in a window, plays it headless from a
// script, benches the sprite renderer, or checks an asset folder (see options.h).

#include <iostream>
#include <string>
#include <vector>

#include "desktop/headless.h"
#include "desktop/monkey.h"
#include "desktop/options.h"
#include "desktop/sprite_bench.h"
#include "desktop/window_host.h"

#ifdef TUMBLEKIN_HAVE_ASSET_CHECK
#include "desktop/asset_check.h"
#endif

#ifndef TUMBLEKIN_DEFAULT_ASSET_DIR
#define TUMBLEKIN_DEFAULT_ASSET_DIR "assets"
#endif

namespace {

int checkAssetFolder(const std::filesystem::path& dir) {
#ifdef TUMBLEKIN_HAVE_ASSET_CHECK
    return tumblekin::checkAssets(dir, std::cout);
#else
    std::cerr << "tumblekin: this build has no asset checker (" << dir.string() << ")\n";
    return 2;
#endif
}

// The game on a wrong or half-made asset folder would show a black screen for ever: say so
// before anything runs.
bool assetsAreThere(const std::filesystem::path& dir) {
#ifdef TUMBLEKIN_HAVE_ASSET_CHECK
    const std::string problem = tumblekin::assetFolderProblem(dir);
    if (!problem.empty()) {
        std::cerr << "tumblekin: " << problem;
        return false;
    }
#endif
    (void)dir;
    return true;
}

bool playsTheGame(tumblekin::desktop::Mode mode) {
    using tumblekin::desktop::Mode;
    return mode == Mode::Window || mode == Mode::Headless || mode == Mode::Monkey;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tumblekin::desktop;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = parseOptions(args, processEnvironment(), TUMBLEKIN_DEFAULT_ASSET_DIR);
    if (!parsed.error.empty()) {
        std::cerr << "tumblekin: " << parsed.error << "\n" << usage();
        return 2;
    }
    const Options& options = parsed.options;
    if (playsTheGame(options.mode) && !assetsAreThere(options.assets))
        return 2;
    switch (options.mode) {
        case Mode::Help:
            std::cout << helpText();
            return 0;
        case Mode::CheckAssets:
            return checkAssetFolder(options.checkAssetsDir);
        case Mode::Headless:
            return runHeadless(options);
        case Mode::Monkey:
            return runMonkey(options);
        case Mode::Bench:
            return runSpriteBench(options);
        case Mode::Window:
            return runWindow(options);
    }
    return 0;
}
