#include "convert/files/temporary_files.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tamvero {

namespace {

// A run writes two files at a time; a few more slots cost nothing.
constexpr int kSlots = 16;
std::atomic<const char*> registered[kSlots];
std::atomic<bool> endingSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

sigset_t EndingSignalSet() {
    sigset_t ending;
    sigfillset(&ending);
    for (int signal :
         {SIGCHLD, SIGCONT, SIGURG, SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU, SIGKILL, SIGSTOP})
        sigdelset(&ending, signal);
    return ending;
}

sigset_t CaughtEndingSignalSet() {
    sigset_t caught = EndingSignalSet();
    for (int signal : {SIGPIPE, SIGXFSZ, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        sigdelset(&caught, signal);
    return caught;
}

bool CatchEndingSignals(const struct sigaction& action) {
    const sigset_t caught = CaughtEndingSignalSet();
    for (int signal = 1; signal < NSIG; ++signal) {
        if (sigismember(&caught, signal) != 1) continue;
        // One ignored at the start (nohup's SIGHUP, a background job's SIGINT) ends nothing and
        // stays ignored, as whoever started the program asked.
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        if (::sigaction(signal, &action, nullptr) != 0 && errno != EINVAL) return false;
    }
    return true;
}

void RegisterTemporary(const char* path) {
    for (auto& slot : registered) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) return;
    }
}

void ForgetTemporary(const char* path) {
    for (auto& slot : registered) {
        const char* expected = path;
        if (slot.compare_exchange_strong(expected, nullptr)) return;
    }
}

void RemoveTemporaries() {
    for (auto& slot : registered) {
        const char* path = slot.exchange(nullptr);
        if (path) ::unlink(path);
    }
}

void RemoveTemporariesAndEnd(int signal) {
    RemoveTemporaries();
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);  // not reached: the signal's default action ends the process
}

void NoteEndingSignal() { endingSignal.store(true); }

bool EndingSignalNoted() { return endingSignal.load(); }

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t held = EndingSignalSet();
    // Fails only for a wrong argument.
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace tamvero
