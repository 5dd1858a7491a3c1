// Runs a program with an argument vector (no shell) and collects what it prints.
#pragma once

#include <string>
#include <vector>

namespace tumblekin::asset_tests {

struct ProgramResult {
    int exitCode = -1;   // -1 when it could not be started or did not exit normally
    std::string output;  // standard output and standard error together
};

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace tumblekin::asset_tests
