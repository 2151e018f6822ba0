#pragma once

#include <string>
#include <vector>

namespace tamvero::testing {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with these arguments, no shell in between, and waits for it.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace tamvero::testing
