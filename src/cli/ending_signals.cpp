#include "cli/ending_signals.h"

#include <signal.h>

#include "convert/files/temporary_files.h"

namespace tamvero {

bool HandleEndingSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    for (int signal : kEndingSignals)
        if (::sigaction(signal, &action, nullptr) != 0) return false;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    return ::sigaction(SIGPIPE, &ignore, nullptr) == 0;
}

}  // namespace tamvero
