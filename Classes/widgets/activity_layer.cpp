#include "Classes/widgets/activity_layer.h"

namespace tumblekin {

using namespace engine;

ActivityLayer::ActivityLayer(ActivityKind kind) : chrome_(*this, kind) {}

void ActivityLayer::onKeyBack() {
    chrome_.keyBack();
}

void ActivityLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    chrome_.touchBegan(touches);
    touchDown(chrome_.lastTouch());
}

void ActivityLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
    const Vec2 from = chrome_.lastTouch();
    chrome_.touchMoved(touches);
    touchMove(from, chrome_.lastTouch());
}

void ActivityLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
    chrome_.touchEnded(touches);
    touchUp();
}

}  // namespace tumblekin
