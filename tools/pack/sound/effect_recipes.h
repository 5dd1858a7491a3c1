// The sound effects of the pack, each synthesised to fit its name: clicks, pops, splashes,
// crunches, chewing, a burp, pours, a blender, whistles, a blast, a star, and the two loops.
#pragma once

#include <span>
#include <string_view>

#include "wave.h"

namespace tumblekin::sound {

struct EffectRecipe {
    std::string_view file;
    Wave (*make)();
    bool loops;  // made as exactly one turn of a loop: its end runs on into its start
};

std::span<const EffectRecipe> effectRecipes();

// The recipe of that file name, or null.
const EffectRecipe* findEffectRecipe(std::string_view file);

}  // namespace tumblekin::sound
