// The generator's progress: one line that updates in place on a terminal (pictures and sounds
// written so far), and the same line once at the end elsewhere (a build log).
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <ostream>

namespace tumblekin::pack {

class Progress {
  public:
    Progress(std::ostream& out, bool live, int pictures, int sounds);

    void pictureDone();
    void soundDone();
    // Ends the line (live) or writes it once (not live).
    void finish();

  private:
    void show(bool force);

    std::ostream& out_;
    const bool live_;
    const int pictures_, sounds_;
    std::atomic<int> picturesDone_{0}, soundsDone_{0};
    std::mutex mutex_;
    std::chrono::steady_clock::time_point lastShown_{};
};

}  // namespace tumblekin::pack
