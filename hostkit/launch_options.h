#pragma once
// The launch options every host's command line shares (the desktop program's and the page's,
// which page.js makes from the browser and the page's address), as rows of an option table.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hostkit/option_table.h"

namespace tumblekin::hostkit {

struct LaunchOptions {
    std::string language = "en";        // two letters
    std::optional<std::uint32_t> seed;  // unset: the host picks one
    std::string trackingId;             // the analytics tracking id
    int benchSprites = 0;               // the sprite bench with this many sprites; 0: the game
    int benchFrames = 300;              // the frames the bench times
    std::optional<int> scale;           // the pictures' scale, 1 or 2; unset: the host picks
};

// How each shared option reads its value: why it cannot, or "".
namespace launch {
std::string readLanguage(LaunchOptions& options, const std::string& value);
std::string readSeed(LaunchOptions& options, const std::string& value);
std::string readBenchSprites(LaunchOptions& options, const std::string& value);
std::string readBenchFrames(LaunchOptions& options, const std::string& value);
std::string readScale(LaunchOptions& options, const std::string& value);
}  // namespace launch

// The shared rows for a host's own options, which hold the launch options.
template <std::derived_from<LaunchOptions> Options>
std::vector<OptionRow<Options>> launchOptionRows() {
    using Row = OptionRow<Options>;
    // clang-format off
    return {
    //      option           value  what it does                                              reads
        Row{"--lang",        "xx",  "the device language, two letters (default: the system's)", readPart<Options, launch::readLanguage>},
        Row{"--seed",        "N",   "the random numbers' seed",                                 readPart<Options, launch::readSeed>},
        Row{"--tracking-id", "ID",  "the analytics tracking id",                                storeValue<Options, &Options::trackingId>},
        Row{"--bench",       "N",   "the sprite bench with N sprites instead of the game",      readPart<Options, launch::readBenchSprites>},
        Row{"--frames",      "F",   "the frames the bench times (default 300)",                 readPart<Options, launch::readBenchFrames>},
        Row{"--scale",       "1|2", "the pictures at 1x or 2x (default: picked for the screen)",  readPart<Options, launch::readScale>},
    };
    // clang-format on
}

}  // namespace tumblekin::hostkit
