#include "app/ending_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "convert/files/temporary_files.h"

namespace tamvero {

namespace {

int pipeEnds[2] = {-1, -1};

// Acted on from the event loop; until then, a run under way puts nothing in place.
void Notify(int signal) {
    NoteEndingSignal();
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to act on.
    [[maybe_unused]] ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

}  // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot watch for signals: ") + std::strerror(errno));
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::End);
    struct sigaction action {};
    action.sa_handler = Notify;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // A file beyond `ulimit -f` then fails to be written, and is reported, like any other.
    bool handled = ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    handled = handled && CatchEndingSignals(action);
    if (!handled)
        throw std::runtime_error(std::string("cannot watch for signals: ") + std::strerror(errno));
    std::atexit(RemoveTemporaries);
}

void EndingSignals::End() {
    unsigned char number = 0;
    if (::read(pipeEnds[0], &number, 1) != 1) return;
    RemoveTemporariesAndEnd(number);
}

}  // namespace tamvero
