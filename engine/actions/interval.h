#pragma once
// Actions with a duration that change one property of their node.
// Position actions stack: a move and a jump running together on one node add up, because each
// applies only its own change since its previous step.
// Every value follows its progress t wherever an easing takes it, beyond the target too (a
// back-out easing overshoots and comes back); the sums are kept in double, so the action's last
// step, at t = 1, lands exactly on the target.

#include <memory>

#include "engine/actions/action.h"
#include "engine/math.h"

namespace engine {

struct PointD {
    double x = 0, y = 0;
};

// Moves by a fixed offset (base of MoveTo).
class MoveBy : public ActionInterval {
  public:
    static std::unique_ptr<MoveBy> create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    MoveBy(float duration, PointD delta) : ActionInterval(duration), delta_(delta) {}
    // Kept in double: parked nodes sit at 1e8, where a float is only good to 8 points, and a
    // move from there must still land on its exact target.
    PointD delta_, start_, offset_;
    Vec2 previous_;
};

class MoveTo : public MoveBy {
  public:
    static std::unique_ptr<MoveTo> create(float duration, Vec2 destination);
    void startWithTarget(Node* target) override;

  private:
    MoveTo(float duration, Vec2 destination) : MoveBy(duration, {}), end_(destination) {}
    Vec2 end_;
};

// Hops along a line by delta with the given height and number of jumps (base of JumpTo).
class JumpBy : public ActionInterval {
  public:
    static std::unique_ptr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    JumpBy(float duration, PointD delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}
    PointD delta_, start_, offset_;
    Vec2 previous_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
  public:
    static std::unique_ptr<JumpTo> create(float duration, Vec2 destination, float height,
                                          int jumps);
    void startWithTarget(Node* target) override;

  private:
    JumpTo(float duration, Vec2 destination, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), end_(destination) {}
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
  public:
    static std::unique_ptr<ScaleTo> create(float duration, float scale);
    static std::unique_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_, startX_ = 1, startY_ = 1;
};

// Turns to an angle the short way round.
class RotateTo : public ActionInterval {
  public:
    static std::unique_ptr<RotateTo> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    float end_, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    static std::unique_ptr<RotateBy> create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    float delta_, start_ = 0;
};

class FadeTo : public ActionInterval {
  public:
    static std::unique_ptr<FadeTo> create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    std::uint8_t end_, start_ = 255;
};

// Fades from fully clear to fully opaque, whatever the opacity was before: a node shown again
// appears gradually every time.
class FadeIn : public FadeTo {
  public:
    static std::unique_ptr<FadeIn> create(float duration);
    void startWithTarget(Node* target) override;

  private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};
struct FadeOut {
    static std::unique_ptr<FadeTo> create(float duration) { return FadeTo::create(duration, 0); }
};

// Waits.
class DelayTime : public ActionInterval {
  public:
    static std::unique_ptr<DelayTime> create(float duration);

  private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
