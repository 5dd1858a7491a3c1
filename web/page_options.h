#pragma once
// The page's command line, which page.js makes from the browser and the page's address:
//   --lang xx          the device language (the browser's, two letters)
//   --seed N           the random numbers' seed (default: a new one every visit)
//   --tracking-id ID   the analytics tracking id (the page's data-tracking-id)
//   --bench N          the sprite bench with N sprites instead of the game (?bench=N)
//   --frames F         frames the bench times (?frames=F, default 300)
//   --scale 1|2        the pictures at 1x or 2x: the picture set page.js loaded for the screen
//                      (?scale=1|2 forces either)

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumblekin::web {

struct PageOptions {
    std::string language = "en";
    std::optional<std::uint32_t> seed;
    std::string trackingId;
    int benchSprites = 0;  // 0: the game
    int benchFrames = 300;
    int scale = 1;                     // the picture scale
    std::vector<std::string> ignored;  // what was not understood, for one log line each
};

PageOptions parsePageOptions(const std::vector<std::string>& args);

}  // namespace tumblekin::web
