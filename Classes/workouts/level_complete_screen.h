#pragma once
// The result panel for a workout's success.

#include <memory>

#include "Classes/workouts/result_screen.h"

namespace tumblekin {

class LevelCompleteScreen : public ResultScreen {
  public:
    LevelCompleteScreen();
    // The result layer (not a scene): the ended workout adds it to itself at z-order 700.
    static std::unique_ptr<LevelCompleteScreen> create();
};

}  // namespace tumblekin
