#pragma once
// One finger on the screen. Locations are kept in view coordinates (surface pixels, origin top
// left) as the host reports them; location() gives canvas coordinates.

#include "engine/math.h"

namespace engine {

class Touch {
  public:
    Touch(int id, Vec2 view) : id_(id), view_(view), previousView_(view), startView_(view) {}
    int id() const { return id_; }
    Vec2 locationInView() const { return view_; }
    Vec2 previousLocationInView() const { return previousView_; }
    Vec2 startLocationInView() const { return startView_; }
    // Canvas coordinates (design points, origin bottom left).
    Vec2 location() const;
    Vec2 previousLocation() const;
    void moveTo(Vec2 view) {
        previousView_ = view_;
        view_ = view;
    }

  private:
    int id_;
    Vec2 view_, previousView_, startView_;
};

}  // namespace engine
