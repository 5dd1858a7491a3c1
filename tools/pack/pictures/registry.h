// Which drawing paints which manifest row. Each scene family lists its rows in its own file
// (pictures/<family>.cpp) as patterns over file names; families.cpp lists the families.
//
// A pattern is a file name in which '#' stands for a number (one or more digits) and '*' for
// any text: "Playarea_abs_up_#.png", "choose_workout_*_#.png".
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "picture.h"

namespace tumblekin::pack {

struct PictureRule {
    std::string_view pattern;
    DrawPicture draw;
};

struct PictureFamily {
    std::string_view name;  // shown on its contact sheet
    std::span<const PictureRule> rules;
};

// Every family, in the order their rules are tried (the first match wins).
std::span<const PictureFamily> pictureFamilies();

struct PictureMatch {
    const PictureFamily* family = nullptr;
    const PictureRule* rule = nullptr;
    std::vector<int> numbers;
};

// The first rule whose pattern matches the file name.
std::optional<PictureMatch> findPicture(std::string_view fileName,
                                        std::span<const PictureFamily> families);
// Whether a pattern matches a file name, and the numbers its '#'s matched.
std::optional<std::vector<int>> matchPattern(std::string_view pattern, std::string_view name);

// The frame of an animation from a hint that says "frame N of M".
void readFrame(std::string_view hint, int& frame, int& frames);

}  // namespace tumblekin::pack
