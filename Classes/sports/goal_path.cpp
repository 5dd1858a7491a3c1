/*
 * Turns a sport's table of goal steps into one action for a caught ball. The steps run one after
 * another beside a scale change and a jump of 1 s each, and the action lasts as long as its
 * longest part: basketball's steps take 1 + 0.5 + 4 x 0.25 + 0.01 = 2.51 s.
 */
#include "Classes/sports/goal_path.h"

#include "Classes/widgets/design_factors.h"
#include "engine/engine.h"

namespace tumblekin {

using namespace engine;

std::unique_ptr<Spawn> goalPath(const CatchRow& row, Vec2 home, float scale,
                                std::function<void()> zStep) {
    FiniteActions steps;
    for (const GoalStep& step : row.goalPath) {
        switch (step.kind) {
            case GoalStep::Move: {
                // Drawn while the path is built, so each ball gets its own x and keeps it.
                const float x = step.spreadX > 0
                                    ? engine::random().uniformReal(step.to.x, step.spreadX)
                                    : step.to.x;
                steps.push_back(MoveTo::create(step.seconds, {x, step.to.y}));
                break;
            }
            case GoalStep::ZOrder:
                if (zStep)
                    steps.push_back(CallFunc::create(zStep));
                break;
            case GoalStep::Hide:
                steps.push_back(Hide::create());
                break;
            case GoalStep::Home:
                steps.push_back(MoveTo::create(step.seconds, home));
                break;
        }
    }
    // The jump has no displacement of its own: the moves decide where the ball goes and the jump
    // only adds height.
    return Spawn::create(Sequence::createWithList(std::move(steps)), ScaleTo::create(1.0f, scale),
                         JumpBy::create(1.0f, {0, 0}, row.goalJump * designFactors().y, 1));
}

}  // namespace tumblekin
