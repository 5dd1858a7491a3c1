#pragma once
// Drives an engine as a host would, in simulated time: fixed frames of 1/60 s, touches given
// in canvas coordinates (converted to view coordinates the way a real surface reports them),
// the back key. The headless runner and the game tests play the game through it.

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/frame_clock.h"

namespace engine {

class Node;

class Simulator {
  public:
    static constexpr float kFrame = static_cast<float>(FrameClock::kStep);
    explicit Simulator(Engine& engine) : engine_(engine) {}

    // Advances n frames of 1/60 s.
    void frames(int n);
    // Advances the given game time, in whole frames (rounded to the nearest frame).
    void wait(double seconds);
    // One touch phase of touch `id` at a canvas point; no frame is advanced.
    void down(Vec2 canvas, int id = 0);
    void move(Vec2 canvas, int id = 0);
    void up(Vec2 canvas, int id = 0);
    // Cancels every touch still down, as a host does when its window loses focus.
    void cancel();
    // Down, one frame, up, one frame.
    void tap(Vec2 canvas);
    void back();

    // The topmost visible node (last drawn) that shows the image, or null.
    Node* findImage(const std::string& image) const;
    // The same among the nodes whose centre lies on the canvas, where a finger can reach it: a
    // node parked far outside is never the one tapped.
    Node* findImageOnScreen(const std::string& image) const;
    // The centre of a node's box in canvas coordinates.
    static Vec2 centreOf(const Node& node);
    // The centre of the node tapImage would tap, or nullopt.
    std::optional<Vec2> imageCentre(const std::string& image) const;
    // Taps the centre of the topmost node on the screen showing the image; false when there is
    // none.
    bool tapImage(const std::string& image);

  private:
    Engine& engine_;
};

}  // namespace engine
