#include "dialog_answers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace tamvero::testing {

namespace {

int generation = 0;

void Poll(int expected, std::function<bool(QWidget*)> isIt, std::function<void(QWidget*)> answer) {
    QTimer::singleShot(20, [expected, isIt, answer] {
        if (expected != generation) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !isIt(modal)) {
            Poll(expected, isIt, answer);  // not shown yet: look again shortly
            return;
        }
        answer(modal);
    });
}

}  // namespace

void AnswerWhen(std::function<bool(QWidget*)> isIt, std::function<void(QWidget*)> answer) {
    Poll(generation, std::move(isIt), std::move(answer));
}

void AnswerWhenModal(QWidget* waitFor, std::function<void(QWidget*)> answer) {
    QPointer<QWidget> target(waitFor);
    AnswerWhen([target, waitFor](QWidget* modal) { return !waitFor || modal == target; },
               std::move(answer));
}

void ForgetAnswers() { ++generation; }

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
