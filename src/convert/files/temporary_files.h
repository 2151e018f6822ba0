#pragma once

#include <signal.h>

namespace tamvero {

// The signals that end a program but let it clean up first: SIGINT, SIGTERM and SIGHUP.
inline constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary files being written, so that a signal handler can remove them before the
// process ends. Each path must stay valid while it is registered.
void RegisterTemporary(const char* path);
void ForgetTemporary(const char* path);

// Removes every registered temporary file. Async-signal-safe.
void RemoveTemporaries();

// Removes them, then ends the process by the signal as its default action would.
// Async-signal-safe.
[[noreturn]] void RemoveTemporariesAndEnd(int signal);

// Holds the ending signals back on this thread for as long as it lives; one that came
// meanwhile is acted on when it ends.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

}  // namespace tamvero
