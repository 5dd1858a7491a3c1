#pragma once
// Real time into main-loop steps, for the hosts that run on a real clock (a window, a phone's
// frames, a browser's animation frames). Every step is the 1/60 s the headless runner and the
// tests take, so the game plays on every host as it plays in its tests. A frame runs the steps
// that the time since the last frame holds, at most five: what a longer stall (a hidden tab, a
// phone that slept, a debugger) leaves over is dropped, so the game never races to catch up and
// its timers and actions never fire all at once.

namespace engine {

class FrameClock {
  public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMostSteps = 5;
    // A frame this much short of a step still runs it (a display's frames jitter around 1/60 s);
    // the next frame pays it back.
    static constexpr double kSlack = 0.001;

    // Adds `seconds` of real time (less than none counts as none) and returns the steps that are
    // due, at most kMostSteps.
    int stepsFor(double seconds);
    // The real time until the next step is due.
    double untilNextStep() const { return kStep - kSlack - pending_; }

  private:
    double pending_ = 0;  // real time not yet stepped
};

}  // namespace engine
