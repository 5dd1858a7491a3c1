/*
 * Words a progress report and redraws it in place on one terminal line. update() records the count
 * and draws at most once a second, finish() draws the closing state, and both go through show(),
 * which measures time from start_.
 */
#include "desktop/progress_line.h"

#include <cmath>

namespace tumblekin::desktop {

namespace {

// Rounds before choosing the unit, so 59.6 prints as "1 min 0 s"; 3725 gives "1 h 2 min".
std::string duration(double seconds) {
    const long s = std::lround(std::max(0.0, seconds));
    if (s < 60)
        return std::to_string(s) + " s";
    if (s < 3600)
        return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    return std::to_string(s / 3600) + " h " + std::to_string(s % 3600 / 60) + " min";
}

}  // namespace

std::string progressText(const std::string& what, const std::string& units, long done, long total,
                         double seconds) {
    std::string text =
        what + ": " + std::to_string(done) + " of " + std::to_string(total) + " " + units;
    if (total > 0)
        text += " (" + std::to_string(done * 100 / total) + " %)";
    if (done <= 0 || seconds <= 0)
        return text;
    // Both operands are above zero here, so the rate can be divided by: 200 of 500 in 10 seconds
    // is 20 a second, 15 s left.
    const double rate = done / seconds;
    text += ", " + std::to_string(std::lround(rate)) + " a second";
    if (done < total)
        text += ", about " + duration((total - done) / rate) + " left";
    return text;
}

ProgressLine::ProgressLine(std::string what, std::string units, long total, std::ostream& out,
                           bool terminal)
    : what_(std::move(what)),
      units_(std::move(units)),
      total_(total),
      out_(out),
      terminal_(terminal) {}

void ProgressLine::update(long done) {
    // Stored even when nothing is drawn, so finish() shows the latest count.
    done_ = done;
    if (!terminal_)
        return;
    const Clock::time_point now = Clock::now();
    if (now - lastShown_ < std::chrono::seconds(1))
        return;
    lastShown_ = now;
    show(now);
}

void ProgressLine::finish() {
    // Nothing drawn means no line to end. Clearing shown_ below makes the destructor's call do
    // nothing after an explicit finish().
    if (!shown_)
        return;
    show(Clock::now());  // how far it came in the end
    out_ << '\n' << std::flush;
    shown_ = false;
}

void ProgressLine::show(Clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - start_).count();
    // Written over in place; the blanks cover what a longer line before left.
    out_ << '\r' << progressText(what_, units_, done_, total_, seconds) << "   " << std::flush;
    shown_ = true;
}

}  // namespace tumblekin::desktop
