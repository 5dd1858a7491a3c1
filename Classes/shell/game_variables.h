#pragma once
// The game variables by name, as hosts and tools see them: the one list that the headless
// runner's `set` command, the monkey and the state reports read. I5_Width, which nothing
// assigns, is left out.

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "Classes/shell/game_state.h"

namespace tumblekin {

struct GameVariable {
    std::string_view name;
    std::variant<float*, int*> variable;
    bool scriptSets;  // a script may set it (ScalePixels follows the host's ScaleMyView only)
    // Values where play turns (a gauge's ends, the workouts' health lines) and a little past
    // them: what a player who tries the extremes sets it to.
    std::span<const double> edges;

    bool whole() const { return std::holds_alternative<int*>(variable); }
    double value() const;
    // A whole-number variable takes the value's whole part.
    void set(double value) const;
};

namespace variable_edges {
inline constexpr double kHealth[] = {0,    0.5, 9.99, 10,   10.01, 20,  50,
                                     89.9, 90,  90.1, 99.9, 100,   120, -10};
inline constexpr double kEnergy[] = {0, 5, 10, 50, 95, 100, 110, -10, -50};
inline constexpr double kSelection[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr double kSound[] = {0, 1};
}  // namespace variable_edges

// In the order the state report lists them.
// clang-format off
inline constexpr std::array kGameVariables{
//               name              variable         a script sets it  edges
    GameVariable{"health_value",   &health_value,   true,  variable_edges::kHealth},
    GameVariable{"energy_value",   &energy_value,   true,  variable_edges::kEnergy},
    GameVariable{"selection_view", &selection_view, true,  variable_edges::kSelection},
    GameVariable{"Sound_Check",    &Sound_Check,    true,  variable_edges::kSound},
    GameVariable{"ScalePixels",    &ScalePixels,    false, {}},
};
// clang-format on

// The variable of that name, or null.
constexpr const GameVariable* findGameVariable(std::string_view name) {
    auto found =
        std::find_if(kGameVariables.begin(), kGameVariables.end(),
                     [name](const GameVariable& variable) { return variable.name == name; });
    return found == kGameVariables.end() ? nullptr : &*found;
}

}  // namespace tumblekin
