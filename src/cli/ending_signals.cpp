#include "cli/ending_signals.h"

#include <signal.h>

#include "convert/files/temporary_files.h"

namespace tamvero {

bool HandleEndingSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    action.sa_mask = CaughtEndingSignalSet();
    for (int signal = 1; signal < NSIG; ++signal)
        if (sigismember(&action.sa_mask, signal) == 1 && ::sigaction(signal, &action, nullptr) != 0)
            return false;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    return ::sigaction(SIGPIPE, &ignore, nullptr) == 0 &&
           ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
}

}  // namespace tamvero
