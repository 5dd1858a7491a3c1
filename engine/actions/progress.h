#pragma once
// Progress-to on a progress timer: from its current percentage to a new one. A progress-to
// started on a timer at exactly 100 % (bar or radial) starts from 0 %, so a finished bar can be
// played again (and its reverse in time drains it from full).

#include <memory>

#include "engine/actions/action.h"

namespace engine {

class ProgressTo : public ActionInterval {
  public:
    static std::unique_ptr<ProgressTo> create(float duration, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    ProgressTo(float duration, float percentage) : ActionInterval(duration), end_(percentage) {}
    float end_, start_ = 0;
};

}  // namespace engine
