/*
 * Points the process's standard error descriptor at a temporary file and reads the file back on
 * release. Working on the descriptor catches what libraries write too. The open file marks a
 * running capture, so a second release, or the destructor after one, does nothing.
 */
#include "desktop/stderr_capture.h"

#include <unistd.h>

namespace tumblekin::desktop {

StderrCapture::StderrCapture() {
    // Text still buffered belongs to the old destination, so it goes out first.
    std::fflush(stderr);
    file_ = std::tmpfile();
    if (file_ == nullptr)
        return;
    savedStderr_ = ::dup(STDERR_FILENO);
    if (savedStderr_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
        if (savedStderr_ >= 0)
            ::close(savedStderr_);
        savedStderr_ = -1;
        std::fclose(file_);
        file_ = nullptr;
    }
}

StderrCapture::~StderrCapture() {
    release();
}

std::string StderrCapture::release() {
    if (file_ == nullptr)
        return {};
    std::fflush(stderr);
    ::dup2(savedStderr_, STDERR_FILENO);
    ::close(savedStderr_);
    savedStderr_ = -1;
    std::string text;
    std::rewind(file_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
        text.append(buffer, n);
    std::fclose(file_);
    file_ = nullptr;
    return text;
}

}  // namespace tumblekin::desktop
