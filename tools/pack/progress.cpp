/*
 * Counts finished pictures and sounds in atomics, so several threads may report at once; show
 * holds the mutex while it checks the time and prints.
 */
#include "progress.h"

namespace tumblekin::pack {

Progress::Progress(std::ostream& out, bool live, int pictures, int sounds)
    : out_(out), live_(live), pictures_(pictures), sounds_(sounds) {}

void Progress::pictureDone() {
    ++picturesDone_;
    show(false);
}

void Progress::soundDone() {
    ++soundsDone_;
    show(false);
}

void Progress::show(bool force) {
    if (!live_ && !force) {
        return;
    }
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    // Live updates stay at least 100 ms apart; finish forces its line, so the last counts still
    // appear.
    if (!force && now - lastShown_ < std::chrono::milliseconds(100)) {
        return;
    }
    lastShown_ = now;
    out_ << (live_ ? "\r" : "") << "tumblekin-make-assets: pictures " << picturesDone_.load() << "/"
         << pictures_ << ", sounds " << soundsDone_.load() << "/" << sounds_ << (live_ ? "" : "\n")
         << std::flush;
}

void Progress::finish() {
    show(true);
    if (live_) {
        out_ << "\n" << std::flush;
    }
}

}  // namespace tumblekin::pack
