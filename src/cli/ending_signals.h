#pragma once

namespace tamvero {

// Every signal that would end the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, the
// real-time ones...) still ends it, but first removes the new files being written. SIGPIPE
// and SIGXFSZ are ignored, so that a closed standard output and a file beyond `ulimit -f` are
// reported like any other failed write. False, with errno, when the system refuses a handler.
bool HandleEndingSignals();

}  // namespace tamvero
