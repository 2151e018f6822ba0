#include "tamvero_application.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>

// The resources live in a static library: the linker keeps them only when asked for by name.
static void LoadResources() { Q_INIT_RESOURCE(resources); }

namespace tamvero {

TamveroApplication::TamveroApplication(int& argc, char** argv) : QApplication(argc, argv) {
    LoadResources();
    setApplicationName(QStringLiteral("tamvero"));
    setApplicationVersion(QStringLiteral(TAMVERO_VERSION));
    // The window title ends with the display name, so Qt appends nothing to it.
    setApplicationDisplayName(QStringLiteral(" Tamvero"));
    setDesktopFileName(QStringLiteral("org.example.tamvero"));
    QIcon icon(QStringLiteral(":/MAINICON"));
    icon.addFile(QStringLiteral(":/icons/tamvero-48.png"));
    setWindowIcon(icon);
}

bool TamveroApplication::notify(QObject* receiver, QEvent* event) {
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        message = QString::fromLocal8Bit(failure.what());
    } catch (...) {
        message = QStringLiteral("An unknown error occurred.");
    }
    QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
    return false;
}

}  // namespace tamvero
