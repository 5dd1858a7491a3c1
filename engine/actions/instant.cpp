/*
 * Carries out the instant actions, whose whole effect happens in `update`, whatever progress it is
 * given.
 */
#include "engine/actions/instant.h"

#include "engine/nodes/node.h"

namespace engine {

std::unique_ptr<Show> Show::create() {
    return std::make_unique<Show>();
}
void Show::update(float) {
    target_->setVisible(true);
}

std::unique_ptr<Hide> Hide::create() {
    return std::make_unique<Hide>();
}
void Hide::update(float) {
    target_->setVisible(false);
}

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    // The emptiness test sits inside the lambda because the wrapper itself is never empty, so the
    // test in `update` would not catch an empty `fn`.
    return std::unique_ptr<CallFunc>(new CallFunc([fn = std::move(fn)](Node*) {
        if (fn)
            fn();
    }));
}

std::unique_ptr<CallFunc> CallFunc::create(std::function<void(Node*)> fn) {
    return std::unique_ptr<CallFunc>(new CallFunc(std::move(fn)));
}

void CallFunc::update(float) {
    if (fn_)
        fn_(target_);
}

}  // namespace engine
