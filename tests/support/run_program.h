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

// Runs the program on a pseudo-terminal, its standard input, output and error, and answers
// each question it asks (a prompt that ends in "[y/N] ") with the next of `answers`, or with
// nothing when they have run out; `out` holds all that the terminal showed.
ProgramResult RunOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& answers);

// Starts the program with its standard input from /dev/null, its standard output on `outputFd`
// (-1: /dev/null) and its errors to `errorPath`; gives its process id. With `user`, the program
// runs as that user (the caller must be root).
pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                   int outputFd, const std::string& errorPath, uid_t user = uid_t(-1));

// Whether this process may start a program as that user (a container may deny it even to root).
bool MayRunAs(uid_t user);

// Waits for the process to end; gives its exit code, or 128 + the signal that ended it.
int WaitForProgram(pid_t pid);

}  // namespace tamvero::test
