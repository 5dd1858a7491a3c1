#pragma once
// The looping sip of a drink through a straw. Picking the glass up arms it; the first time the
// straw meets the mouth it starts, once; the end of the drink silences every sound, the sip
// with them. Leaving the scene mid-drink stops it too, so it never loops on in the next scene.

namespace tumblekin {

class SipLoop {
  public:
    static constexpr const char* kSound = "SIP.m4a";

    void arm() { pending_ = 1; }
    // Starts the loop if it is armed, and disarms it.
    void start();
    // The drink is over and every sound was stopped with it.
    void ended() { playing_ = false; }
    // The scene is left: a sip still looping stops.
    void stopIfPlaying();

    bool isPlaying() const { return playing_; }

  private:
    int pending_ = 0;
    unsigned id_ = 0;
    bool playing_ = false;
};

}  // namespace tumblekin
