#pragma once

#include <QObject>

class QSocketNotifier;

namespace tamvero {

// Ends the window on every signal that would end it (a logout, `kill`, SIGQUIT, SIGUSR1, the
// real-time ones...) as the signal would, but first removes the new files of a conversion
// under way; SIGXFSZ is ignored, so that a file beyond `ulimit -f` fails and is reported. The
// handler only notes the signal, which stops a run under way before it puts its outputs in
// place, and writes to a pipe; the clean-up runs on the window's thread, between two of its
// events, so never in the middle of a commit. Also removes them when the program exits on its
// own (a display that went away).
class EndingSignals : public QObject {
    Q_OBJECT
  public:
    explicit EndingSignals(QObject* parent = nullptr);

  private:
    void End();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tamvero
