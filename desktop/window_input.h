#pragma once
// What the window hands the game: SDL's mouse, finger, key and window events as touches, the
// back key, and going to the background and back.
//
// The game's surface is the canvas box of the window (canvas_box.h): points are read from the
// box's corner, a touch that starts on the bars beside it is no touch at all, and a resized
// window gets a new box, for the touches in points and for the renderer in pixels.

#include <map>

#include <SDL.h>

#include "engine/engine.h"

namespace tumblekin::desktop {

class WindowInput {
  public:
    // Fits the game's surface to the window at once.
    WindowInput(engine::Engine& engine, SDL_Window* window);

    void handle(const SDL_Event& e);
    bool minimised() const { return minimised_; }
    // The game's surface in window points: the size the start entry is given.
    engine::Size surfaceSize() const { return box_.size; }

  private:
    void touch(engine::TouchPhase phase, int id, engine::Vec2 view);
    // A window point as a point of the game's surface (the box's corner is its origin).
    engine::Vec2 inBox(engine::Vec2 window) const { return window - box_.origin; }
    bool onPicture(engine::Vec2 window) const { return box_.containsPoint(window); }
    void mouse(bool down, engine::Vec2 at);
    void finger(const SDL_TouchFingerEvent& f, Uint32 type);
    void window(Uint8 event);
    void fitCanvasToWindow();
    void toBackground();
    void toForeground();

    engine::Engine& engine_;
    SDL_Window* window_;
    engine::Rect box_;  // in window points
    bool mouseDown_ = false;
    bool background_ = false;
    bool minimised_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace tumblekin::desktop
