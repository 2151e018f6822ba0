#include "app/open_with_shell.h"

#include <QProcess>
#include <QStringList>

namespace tamvero {

namespace {

constexpr qsizetype kTextLimit = 79;

}  // namespace

bool OpenWithShell(const QString& document, const QString& parameters, const QString& folder,
                   int showMode) {
    // Windows are shown as the desktop decides; there is no show mode to hand over here.
    Q_UNUSED(showMode);
    if (document.isEmpty() || !parameters.isEmpty()) return false;
    // The address is one argument of xdg-open, never part of a command line.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {document.left(kTextLimit)},
                                   folder.left(kTextLimit));
}

}  // namespace tamvero
