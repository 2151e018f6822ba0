#pragma once

#include <QApplication>

namespace tamvero {

// The application's title, leading blank included: the main window's and every message box's.
QString ApplicationTitle();

// The application object: titled " Tamvero"; a failure that escapes an event handler is shown
// in an error box and the event loop goes on. It keeps no state between runs: Qt's own
// settings (where its file dialogs keep their last folder) are neither read nor written.
class TamveroApplication : public QApplication {
    Q_OBJECT
  public:
    TamveroApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tamvero
