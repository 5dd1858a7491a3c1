#pragma once
// The ten cheers a finished repetition or a chosen yoga pose earns, one picked at random.

namespace tumblekin {

inline constexpr const char* kCheers[] = {
    "Great effort.m4a",
    "Great 2.m4a",
    "Superb.m4a",
    "Sweet.m4a",
    "Outstanding performance.m4a",
    "Excelent.m4a",
    "Awesome.m4a",
    "Fantastic Work.m4a",
    "Alright you did it.m4a",
    "nicely done.m4a",
};

// Plays one of the ten, picked by a uniform random integer in 0..9.
void playRandomCheer();

}  // namespace tumblekin
