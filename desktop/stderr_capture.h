#pragma once
// Keeps what is written to standard error, by this program or by any library it calls, while
// it lives. The sound drivers complain at length when a machine has no sound card; the window
// keeps that for --verbose and says it in one line of its own.

#include <cstdio>
#include <string>

namespace tumblekin::desktop {

class StderrCapture {
  public:
    StderrCapture();  // from now on, standard error goes to a temporary file
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Gives standard error back and returns what was written meanwhile (empty if the capture
    // could not start, in which case everything went to standard error as usual).
    std::string release();

  private:
    std::FILE* file_ = nullptr;
    int savedStderr_ = -1;
};

}  // namespace tumblekin::desktop
