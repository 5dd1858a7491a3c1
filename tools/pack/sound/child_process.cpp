/*
 * Finds a helper program in PATH, runs it to completion with its standard streams on /dev/null,
 * and provides a temporary folder tied to an object's lifetime. A path from findProgram can go
 * straight to runSilently, which passes on this process's environment and blocks until the child
 * ends. Failing to find, start or finish a program yields an empty optional or false, while the
 * ScratchFolder constructor can throw.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace tumblekin::sound {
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

}  // namespace

std::optional<std::filesystem::path> findProgram(std::string_view name) {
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
        // PATH "/bin::/opt" yields "/bin", "" and "/opt"; the empty entry is skipped rather than
        // taken as the current directory.
        if (directory.empty()) {
            continue;
        }
        const std::filesystem::path candidate = std::filesystem::path(directory) / name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool runSilently(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::string programName = program.string();
    // argv needs mutable char pointers, so it points into these copies, which must stay unchanged
    // and alive until posix_spawn returns.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv{programName.data()};
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    SpawnActions actions;
    actions.silence();
    pid_t child = 0;
    if (posix_spawn(&child, programName.c_str(), actions.get(), nullptr, argv.data(), environ) !=
        0) {
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait; retrying on EINTR keeps the child from being left unreaped.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    // A child killed by a signal has no exit code and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
    // The process id separates concurrent processes and the counter separates folders within one;
    // remove_all clears leftovers from an earlier process that had the same id.
    static std::atomic<int> counter{0};
    path_ = parent / ("scratch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tumblekin::sound
