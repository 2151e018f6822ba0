/*
 * Installs the ending-signal handler RemoveTemporariesAndEnd, with the caught signal set blocked
 * while it runs, and ignores SIGPIPE and SIGXFSZ.
 */
#include "cli/ending_signals.h"

#include <signal.h>

#include "convert/files/temporary_files.h"

namespace tamvero {

bool HandleEndingSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    action.sa_mask = CaughtEndingSignalSet();
    if (!CatchEndingSignals(action)) return false;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    return ::sigaction(SIGPIPE, &ignore, nullptr) == 0 &&
           ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
}

}  // namespace tamvero
