/*
 * Splits each touch phase into one hook call per finger, after the chrome has done its own part. A
 * map of fingers still down, keyed by touch id, lets a touch that never ended be closed before its
 * id is used again.
 */
#include "Classes/widgets/activity_layer.h"

namespace tumblekin {

using namespace engine;

ActivityLayer::ActivityLayer(ActivityKind kind) : chrome_(*this, kind) {}

Finger ActivityLayer::fingerOf(const Touch& touch) {
    return {touch.id(), touch.location(), touch.previousLocation()};
}

void ActivityLayer::onKeyBack() {
    chrome_.keyBack();
}

void ActivityLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
    chrome_.touchBegan(touches);
    for (const Touch* touch : touches) {
        const Finger finger = fingerOf(*touch);
        // The same id coming down again: its last touch never came up.
        if (auto lost = fingersDown_.find(finger.id); lost != fingersDown_.end())
            touchUp({finger.id, lost->second, lost->second});
        // Recorded only after the lost touch is closed, so touchUp gets the old point and not the
        // new one.
        fingersDown_[finger.id] = finger.at;
        touchDown(finger);
    }
}

void ActivityLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
    chrome_.touchMoved(touches);
    for (const Touch* touch : touches) {
        const Finger finger = fingerOf(*touch);
        // Keeps the point current, so a touch lost mid-drag ends where it was last seen.
        fingersDown_[finger.id] = finger.at;
        touchMove(finger);
    }
}

void ActivityLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
    chrome_.touchEnded(touches);
    for (const Touch* touch : touches) {
        // Forgotten first, so the id's next touchDown is not taken for a lost touch.
        fingersDown_.erase(touch->id());
        touchUp(fingerOf(*touch));
    }
}

void ActivityLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
    chrome_.touchCancelled();
    for (const Touch* touch : touches) {
        fingersDown_.erase(touch->id());
        touchUp(fingerOf(*touch));
    }
}

}  // namespace tumblekin
