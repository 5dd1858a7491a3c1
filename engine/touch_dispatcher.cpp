/*
 * Owns the touches that are down and passes each phase first to targeted handlers in priority
 * order, then to layers. A handler that claims a touch at Began gets its later phases, and one
 * that swallows keeps it from the handlers after it and from the layers. Callbacks may add or
 * remove receivers: while dispatching_ is above zero, removals only null an entry and additions
 * wait, and applyPending settles both when the outermost delivery ends.
 */
#include "engine/touch_dispatcher.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/nodes/layer.h"

namespace engine {

// Keeps the dispatcher from calling a destroyed target. The check covers targets that outlive the
// engine.
TouchTarget::~TouchTarget() {
    if (hasCurrent())
        current().touches().removeTargeted(this);
}

struct TouchDispatcher::Handler {
    TouchTarget* target;  // null once removed (the entry goes after the dispatch)
    int priority;
    bool swallows;
    // Touches whose Began this target accepted. The pointers belong to touches_, so an entry must
    // go before its touch is erased there.
    std::vector<Touch*> claimed;
};

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargeted(TouchTarget* target, int priority, bool swallows) {
    if (!target)
        return;
    auto handler = std::make_unique<Handler>(Handler{target, priority, swallows, {}});
    // Inserting now would shift the indices that deliver is looping over.
    if (dispatching_ > 0) {
        toAdd_.push_back(std::move(handler));
        return;
    }
    // Registering a target again replaces its entry, along with its old priority and claims.
    removeTargeted(target);
    // Before every handler of equal or higher value: equal priorities, last registered first.
    auto at = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const auto& h) { return h->priority >= priority; });
    // With priorities 0 and 5 present, a new 0 goes in front of both and a new 3 goes between
    // them.
    handlers_.insert(at, std::move(handler));
}

void TouchDispatcher::removeTargeted(TouchTarget* target) {
    for (auto& h : handlers_) {
        if (h->target == target)
            h->target = nullptr;
    }
    // Also drops a waiting registration, so a target added and destroyed within one dispatch is
    // not registered afterwards.
    std::erase_if(toAdd_, [&](const auto& h) { return h->target == target; });
    if (dispatching_ == 0)
        std::erase_if(handlers_, [](const auto& h) { return h->target == nullptr; });
}

void TouchDispatcher::addLayer(Layer* layer) {
    if (dispatching_ > 0) {
        layersToAdd_.push_back(layer);
        return;
    }
    removeLayer(layer);
    // Layers all share one priority: the last registered is asked first.
    layers_.insert(layers_.begin(), layer);
}

void TouchDispatcher::removeLayer(Layer* layer) {
    std::replace(layers_.begin(), layers_.end(), layer, static_cast<Layer*>(nullptr));
    std::erase(layersToAdd_, layer);
    if (dispatching_ == 0)
        std::erase(layers_, nullptr);
}

bool TouchDispatcher::hasTargeted(const TouchTarget* target) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& h) { return h->target == target; });
}

int TouchDispatcher::priorityOf(const TouchTarget* target) const {
    for (const auto& h : handlers_) {
        if (h->target == target)
            return h->priority;
    }
    // Also the answer for a target whose registration is still waiting for the dispatch to end.
    return -1000000;
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Point>& points) {
    if (phase == TouchPhase::Began)
        cancelStillDown(points);
    std::vector<Touch*> touches;
    for (const Point& p : points) {
        auto it = touches_.find(p.id);
        if (phase == TouchPhase::Began) {
            touches_[p.id] = std::make_unique<Touch>(p.id, p.view);
            touches.push_back(touches_[p.id].get());
        } else if (it != touches_.end()) {
            // For phases other than Began an unknown id is ignored, so a late move or end after a
            // cancel reaches nobody.
            it->second->moveTo(p.view);
            touches.push_back(it->second.get());
        }
    }
    if (!touches.empty())
        deliver(phase, touches);
    // Erased only after delivery, since the callbacks are given pointers to these touches.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (const Point& p : points)
            touches_.erase(p.id);
    }
}

// A host that loses a touch's end may send its id down again: the old touch is cancelled for
// those who hold it before the new one replaces it, so nobody keeps the address of a freed touch.
void TouchDispatcher::cancelStillDown(const std::vector<Point>& points) {
    std::vector<Point> stale;
    for (const Point& p : points) {
        if (auto it = touches_.find(p.id); it != touches_.end())
            stale.push_back({p.id, it->second->locationInView()});
    }
    // This nested call is not a Began, so it does not come back here. It also erases the stale
    // ids.
    if (!stale.empty())
        dispatch(TouchPhase::Cancelled, stale);
}

void TouchDispatcher::cancelAll() {
    // Collected first because dispatch erases from touches_, which must not happen during a loop
    // over it.
    std::vector<Point> points;
    for (const auto& [id, touch] : touches_)
        points.push_back({id, touch->locationInView()});
    if (!points.empty())
        dispatch(TouchPhase::Cancelled, points);
}

void TouchDispatcher::deliver(TouchPhase phase, std::vector<Touch*>& touches) {
    ++dispatching_;
    // A separate copy, as it shrinks while touches is being looped over.
    std::vector<Touch*> unswallowed = touches;
    // Targeted handlers, one touch at a time.
    for (Touch* touch : touches) {
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            Handler& h = *handlers_[i];
            if (!h.target)
                continue;
            bool claimedNow = false;
            if (phase == TouchPhase::Began) {
                claimedNow = h.target->onTouchBegan(*touch);
                // onTouchBegan may have removed its own handler, which nulls the target; a claim
                // is then not kept, though the touch can still be swallowed below.
                if (claimedNow && h.target)
                    h.claimed.push_back(touch);
            } else if (std::find(h.claimed.begin(), h.claimed.end(), touch) != h.claimed.end()) {
                claimedNow = true;
                if (phase == TouchPhase::Moved)
                    h.target->onTouchMoved(*touch);
                if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
                    // The claim is dropped before the callback, so the handler no longer holds the
                    // touch whatever the callback does.
                    std::erase(h.claimed, touch);
                    if (phase == TouchPhase::Ended) {
                        h.target->onTouchEnded(*touch);
                    } else {
                        h.target->onTouchCancelled(*touch);
                    }
                }
            }
            // If A at -1 claims and swallows a touch, B at 0 never sees its Began, so B has no
            // claim and gets none of its later phases. A claim without swallowing lets the touch
            // go on to B and the layers.
            if (claimedNow && h.swallows) {
                std::erase(unswallowed, touch);
                break;
            }
        }
    }
    // Then the layers' multi-touch callbacks with what is left.
    if (!unswallowed.empty()) {
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            Layer* layer = layers_[i];
            if (!layer)
                continue;
            switch (phase) {
                case TouchPhase::Began:
                    layer->onTouchesBegan(unswallowed);
                    break;
                case TouchPhase::Moved:
                    layer->onTouchesMoved(unswallowed);
                    break;
                case TouchPhase::Ended:
                    layer->onTouchesEnded(unswallowed);
                    break;
                case TouchPhase::Cancelled:
                    layer->onTouchesCancelled(unswallowed);
                    break;
            }
        }
    }
    --dispatching_;
    // A dispatch made from inside a callback leaves the lists alone, because the outer loops are
    // still using them.
    if (dispatching_ == 0)
        applyPending();
}

// Runs with dispatching_ at zero, so addTargeted and addLayer insert directly. Pending entries are
// added in the order they were registered, which keeps the last one in front among equals.
void TouchDispatcher::applyPending() {
    std::erase_if(handlers_, [](const auto& h) { return h->target == nullptr; });
    std::erase(layers_, nullptr);
    auto adds = std::move(toAdd_);
    toAdd_.clear();
    for (auto& h : adds)
        addTargeted(h->target, h->priority, h->swallows);
    auto layerAdds = std::move(layersToAdd_);
    layersToAdd_.clear();
    for (Layer* l : layerAdds)
        addLayer(l);
}

}  // namespace engine
