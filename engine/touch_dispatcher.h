#pragma once
// Delivers touches: first to targeted handlers by priority value (lowest first; among equal
// values the one registered last first), then to the layers' multi-touch callbacks with the
// touches that no targeted handler swallowed. A handler that claims a touch in began gets its
// moved, ended and cancelled; a swallowing claimer keeps it from everyone after it.
// Registrations and removals made during a dispatch take effect after it.

#include <map>
#include <memory>
#include <vector>

#include "engine/touch.h"

namespace engine {

class Layer;

// A single-touch handler (menus, scroll strips).
class TouchTarget {
  public:
    // A target that goes away takes its registration with it.
    virtual ~TouchTarget();
    // Return true to claim the touch.
    virtual bool onTouchBegan(Touch& touch) = 0;
    virtual void onTouchMoved(Touch&) {}
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
  public:
    TouchDispatcher();
    ~TouchDispatcher();

    void addTargeted(TouchTarget* target, int priority, bool swallows);
    void removeTargeted(TouchTarget* target);
    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    bool hasTargeted(const TouchTarget* target) const;
    // The priority a target registered with (for tests); nullopt-like -1000000 when absent.
    int priorityOf(const TouchTarget* target) const;

    // Host input: touch ids with view coordinates.
    struct Point {
        int id;
        Vec2 view;
    };
    void dispatch(TouchPhase phase, const std::vector<Point>& points);
    // Cancels every touch still down (used when the app goes to the background).
    void cancelAll();

  private:
    struct Handler;
    void deliver(TouchPhase phase, std::vector<Touch*>& touches);
    void cancelStillDown(const std::vector<Point>& points);
    void applyPending();

    std::vector<std::unique_ptr<Handler>> handlers_;
    std::vector<Layer*> layers_;
    std::vector<std::unique_ptr<Handler>> toAdd_;
    std::vector<const void*> toRemove_;
    std::vector<Layer*> layersToAdd_;
    std::vector<Layer*> layersToRemove_;
    std::map<int, std::unique_ptr<Touch>> touches_;
    int dispatching_ = 0;
};

}  // namespace engine
