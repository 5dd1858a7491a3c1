/*
 * Reads and writes through the stored pointer, so even a const GameVariable changes the live
 * global; nothing clamps the value.
 */
#include "Classes/shell/game_variables.h"

namespace tumblekin {

double GameVariable::value() const {
    return std::visit([](auto* v) { return static_cast<double>(*v); }, variable);
}

void GameVariable::set(double value) const {
    std::visit([value](auto* v) { *v = static_cast<std::remove_reference_t<decltype(*v)>>(value); },
               variable);
}

}  // namespace tumblekin
