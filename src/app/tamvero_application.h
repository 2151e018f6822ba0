#pragma once

#include <QApplication>

namespace tamvero {

// The application object: titled " Tamvero"; a failure that escapes an event handler is shown
// in an error box and the event loop goes on.
class TamveroApplication : public QApplication {
    Q_OBJECT
  public:
    TamveroApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tamvero
