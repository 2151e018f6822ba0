#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tamvero::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with these arguments, no shell in between, and waits for it.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// Starts the program with its standard output on `outputFd` (-1: /dev/null) and its errors to
// `errorPath`; gives its process id.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   int outputFd, const std::string& errorPath);

// Waits for the process to end; gives its exit code, or 128 + the signal that ended it.
int WaitForProgram(pid_t pid);

}  // namespace tamvero::test
