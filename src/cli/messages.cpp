/*
 * Writes the converter's messages to standard error, each after the program's name, and writes
 * standard output through StandardOutput, which reports its first failure once.
 */
#include "cli/messages.h"

#include <cerrno>
#include <cstdio>

#include "cli/failure_text.h"
#include "convert/files/file_failure.h"

namespace tamvero {

void Complain(const std::string& message) {
    std::string line = "tamvero-convert: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Warn(const std::string& name, const std::string& message) {
    Complain("warning: " + ShownName(name) + ": " + message);
}

void StandardOutput::Write(const std::string& text) {
    if (error_ != 0) return;
    // Cleared so that a failure which sets no errno is kept as EIO, not as a stale code.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        error_ = errno != 0 ? errno : EIO;
        Complain("cannot write to standard output: " + SystemReason(error_));
    }
}

}  // namespace tamvero
