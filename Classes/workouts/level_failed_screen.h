#pragma once
// The result panel for a workout's failure.

#include <memory>

#include "Classes/workouts/result_screen.h"

namespace tumblekin {

class LevelFailedScreen : public ResultScreen {
  public:
    LevelFailedScreen();
    // The result layer (not a scene): the ended workout adds it to itself at z-order 700.
    static std::unique_ptr<LevelFailedScreen> create();
};

}  // namespace tumblekin
