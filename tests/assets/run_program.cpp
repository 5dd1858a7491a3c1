/*
 * Starts a child process, waits for it to end and returns its exit code with everything it wrote.
 * The output passes through a file in a temporary folder, not a pipe, so a child that prints a lot
 * cannot block on a full pipe while the parent waits.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "temp_folder.h"

extern char** environ;

namespace tumblekin::asset_tests {

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const TempFolder scratch;
    const std::string outputFile = (scratch.path() / "output.txt").string();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // The null pointer marks the end of argv; the other entries point into words, which must stay
    // unchanged until the spawn.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order added, so standard error joins the file opened just above.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    ProgramResult result;
    if (spawned != 0) {
        result.output = "cannot start " + program;
        return result;
    }
    int status = 0;
    // A signal can interrupt the wait before the child ends; only EINTR is retried.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    std::ostringstream output;
    output << std::ifstream(outputFile).rdbuf();
    result.output = output.str();
    return result;
}

}  // namespace tumblekin::asset_tests
