#pragma once

#include <signal.h>

namespace tamvero {

// The signals whose default action ends the process and that it may catch: all but those
// that stop, continue or are ignored by default, and SIGKILL and SIGSTOP, which nothing catches.
sigset_t EndingSignalSet();
// Of those, the ones a front end catches to remove the temporary files first: all but SIGPIPE
// and SIGXFSZ, which it ignores so that the write fails and is reported instead, and the
// program's own faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL), left to the system and debuggers.
sigset_t CaughtEndingSignalSet();

// Has `action` take each of CaughtEndingSignalSet; false, with errno, when one could not be
// taken. A signal that the system, or a tool the program runs under, keeps for itself (valgrind
// keeps a real-time one) is left to it, and so is one that is ignored when this is called.
bool CatchEndingSignals(const struct sigaction& action);

// The temporary files being written, so that a signal handler can remove them before the
// process ends. Each path must stay valid while it is registered.
void RegisterTemporary(const char* path);
void ForgetTemporary(const char* path);

// Removes every registered temporary file. Async-signal-safe.
void RemoveTemporaries();

// Removes them, then ends the process by the signal as its default action would.
// Async-signal-safe.
[[noreturn]] void RemoveTemporariesAndEnd(int signal);

// An ending signal that a front end acts on later, once the run returns, as the window does
// from its event loop: from then on a run puts no output in place. Async-signal-safe.
void NoteEndingSignal();
bool EndingSignalNoted();

// Holds every ending signal back on this thread for as long as it lives; one that came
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
