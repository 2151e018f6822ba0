#include "app/tamvero_application.h"

#include <QIcon>
#include <QMessageBox>
#include <QSettings>
#include <exception>

#include "app/translations.h"

// The resources live in a static library: the linker keeps them only when asked for by name.
static void LoadResources() { Q_INIT_RESOURCE(resources); }

namespace tamvero {

QString ApplicationTitle() { return QStringLiteral(" Tamvero"); }

TamveroApplication::TamveroApplication(int& argc, char** argv) : QApplication(argc, argv) {
    LoadResources();
    InstallTranslations();
    setApplicationName(QStringLiteral("tamvero"));
    setApplicationVersion(QStringLiteral(TAMVERO_VERSION));
    // No display name: Qt would append it to every title that does not end with it, and the
    // dialogs' titles must stand as they are.
    // Qt's file dialogs keep their last folder, history and view in the user's QtProject.conf
    // and read them back at the next start. A folder that cannot exist keeps them from both.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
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
        message = tr("An unknown error occurred.");
    }
    QMessageBox::critical(activeWindow(), ApplicationTitle(), message);
    return false;
}

}  // namespace tamvero
