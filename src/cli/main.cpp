// tamvero-convert: the window's conversion for scripts and batch work.
#include <cerrno>
#include <exception>
#include <string>

#include "cli/converter.h"
#include "cli/ending_signals.h"
#include "cli/messages.h"
#include "convert/files/file_failure.h"

int main(int argc, char** argv) {
    using namespace tamvero;
    if (!HandleEndingSignals()) {
        Complain("cannot handle signals, so a new file could be left behind: " +
                 SystemReason(errno));
        return kFileFailed;
    }
    try {
        return RunConverter(argc, argv);
    } catch (const std::exception& e) {
        // Nothing unexpected ends the program unexplained; what was not committed is gone.
        Complain(std::string("unexpected failure: ") + e.what());
        return kFileFailed;
    }
}
