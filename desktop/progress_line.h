#pragma once
// How far a long run has come, for a person at a terminal: one line, written over about once a
// second ("monkey: 45000 of 100000 events (45 %), 1230 a second, about 45 s left"). Where
// standard error is no terminal (a log, a test) nothing is written.

#include <chrono>
#include <ostream>
#include <string>

namespace tumblekin::desktop {

// The line's text after `seconds` of a run that has done `done` of `total` units.
std::string progressText(const std::string& what, const std::string& units, long done, long total,
                         double seconds);

class ProgressLine {
  public:
    ProgressLine(std::string what, std::string units, long total, std::ostream& out, bool terminal);
    ~ProgressLine() { finish(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Writes the line when a second has passed since it was last written.
    void update(long done);
    // Writes the line a last time and ends it, so what is written next starts on a line of
    // its own.
    void finish();

  private:
    using Clock = std::chrono::steady_clock;
    void show(Clock::time_point now);
    std::string what_, units_;
    long total_;
    std::ostream& out_;
    bool terminal_;
    long done_ = 0;
    bool shown_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastShown_ = start_;
};

}  // namespace tumblekin::desktop
