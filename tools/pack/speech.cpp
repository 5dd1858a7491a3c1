/*
 * Turns a voice file's name into words and has the espeak-ng program say them into a WAV file.
 * spokenWords makes the text, Speaker::findOnPath locates the program, and speak runs it through
 * runSilently, which blocks until the child has ended. A missing program comes back as nullopt and
 * a failed run as false, so a caller can tell that there is no take to use.
 */
#include "speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace tumblekin::placeholder {
namespace {

// RAII owner of the file actions of one posix_spawn call.
class SpawnActions {
  public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    // The child reads nothing and prints nothing.
    void silence() {
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

bool runSilently(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string programName = program.string();
    argv.push_back(programName.data());
    // posix_spawn wants writable char pointers, so the arguments are copied; the copies must
    // outlive the call, since argv only points into them.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    SpawnActions actions;
    actions.silence();
    pid_t child = 0;
    // posix_spawn takes the path as it is and searches no PATH. On failure there is no child to
    // wait for.
    if (posix_spawn(&child, programName.c_str(), actions.get(), nullptr, argv.data(), environ) !=
        0) {
        return false;
    }
    int status = 0;
    // A signal may interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    // A child killed by a signal has no exit status and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// A run of blanks becomes one space, with none at either end: "-3_go-on_2.m4a" gives "go-on". A
// name of digits alone gives an empty text, which speak refuses.
std::string spokenWords(std::string_view fileName) {
    const std::string_view stem = fileName.substr(0, fileName.rfind('.'));
    std::string words;
    for (const char c : stem) {
        const bool blank = c == '_' || c == ' ' || std::isdigit(static_cast<unsigned char>(c));
        if (blank) {
            if (!words.empty() && words.back() != ' ') {
                words += ' ';
            }
        } else if (c != '-' ||
                   !words.empty()) {  // never start with '-': it would read as an option
            words += c;
        }
    }
    while (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    return words;
}

std::optional<Speaker> Speaker::findOnPath() {
    const char* path = std::getenv("PATH");
    if (!path) {
        return std::nullopt;
    }
    std::string_view directories = path;
    while (!directories.empty()) {
        const std::size_t colon = directories.find(':');
        const std::string_view directory = directories.substr(0, colon);
        directories =
            colon == std::string_view::npos ? std::string_view{} : directories.substr(colon + 1);
        // An empty PATH entry is passed over, not taken as the current directory.
        if (directory.empty()) {
            continue;
        }
        const std::filesystem::path candidate = std::filesystem::path(directory) / "espeak-ng";
        if (access(candidate.c_str(), X_OK) == 0) {
            return Speaker(candidate);
        }
    }
    return std::nullopt;
}

bool Speaker::speak(std::string_view words, const std::filesystem::path& wavFile) const {
    if (words.empty()) {
        return false;
    }
    std::error_code ignored;
    // An earlier take must go first, or the size check below could pass on a file this run did not
    // write.
    std::filesystem::remove(wavFile, ignored);
    const std::vector<std::string> arguments{"-v",
                                             "en-us",
                                             "-s",
                                             "150",
                                             "-p",
                                             "55",
                                             "-a",
                                             "150",
                                             "-w",
                                             wavFile.string(),
                                             std::string(words)};
    if (!runSilently(program_, arguments)) {
        return false;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(wavFile, error);
    return !error && size > 44;  // more than a bare WAV header
}

}  // namespace tumblekin::placeholder
