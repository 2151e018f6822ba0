#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QEvent;
class QWidget;

namespace tamvero {

// While a run holds the window's thread, the user's input waits until the run has ended, as if
// it had stayed in the queue; but the keys and clicks that end the program (Esc, a press on
// "Exit") are taken at once, so that the window can show they were heard, and are not handed
// on. Other events (paints, the close box, timers) go their usual way meanwhile.
class HeldInput : public QObject {
    Q_OBJECT
  public:
    // `endAsked` runs, once, when the input asks the program to end.
    HeldInput(QWidget& window, QAbstractButton& exit, std::function<void()> endAsked);
    // The input held back is handed on, in the order it came.
    ~HeldInput() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool AsksToEnd(QObject* watched, const QEvent& event) const;

    QWidget& window_;
    QAbstractButton& exit_;
    std::function<void()> endAsked_;
    bool endHeard_ = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace tamvero
