#include "dialog_answers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace tamvero::testing {

void AnswerWhenModal(QWidget* waitFor, std::function<void(QWidget*)> answer) {
    QPointer<QWidget> target(waitFor);
    QTimer::singleShot(20, [target, waitFor, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || (waitFor && modal != target)) {
            AnswerWhenModal(waitFor, answer);  // not shown yet: look again shortly
            return;
        }
        answer(modal);
    });
}

void TypeAndAccept(QWidget* dialog, const QString& path) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    Q_ASSERT(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, path);
    QTest::keyClick(edit, Qt::Key_Return);
}

void Cancel(QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }

QString NameField(QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit ? edit->text() : QString();
}

}  // namespace tamvero::testing
