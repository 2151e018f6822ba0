#include "dialog_answers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tamvero::test {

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

// At each Show of its dialog, answers that opening as AnswerWhenModal does, once it is up.
class OnEachShow : public QObject {
  public:
    OnEachShow(QWidget* dialog, std::function<void(QWidget*)> answer)
        : QObject(dialog), dialog_(dialog), answer_(std::move(answer)), generation_(generation) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && generation_ == generation) {
            QPointer<QWidget> target(dialog_);
            Poll(
                generation, [target](QWidget* modal) { return modal == target; }, answer_);
        }
        return false;
    }

  private:
    QWidget* dialog_;
    std::function<void(QWidget*)> answer_;
    int generation_;
};

}  // namespace

void AnswerEachOpening(QWidget* dialog, std::function<void(QWidget*)> answer) {
    dialog->installEventFilter(new OnEachShow(dialog, std::move(answer)));
}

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
    if (!edit) qFatal("the file dialog has no name field");
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!buttons) qFatal("the file dialog has no buttons");
    QPushButton* accept = buttons->button(QDialogButtonBox::Open);
    if (!accept) accept = buttons->button(QDialogButtonBox::Save);
    if (!accept) qFatal("the file dialog has neither Open nor Save");
    // The name completer may pop up after the typing, when the file list arrives; Enter would
    // then pick a completion instead of accepting. A dialog still reading its folder (under
    // load) may also select the folder itself in its list, which would win over the name
    // typed, and puts its own proposal back in the field once it has read the folder.
    auto settle = [dialog, edit] {
        if (QCompleter* completer = edit->completer()) completer->popup()->hide();
        if (auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
            list->clearSelection();
    };
    QElapsedTimer typing;
    typing.start();
    do {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, path);
        settle();
        QTest::qWait(20);
    } while ((edit->text() != path || !accept->isEnabled()) && typing.elapsed() < 10000);
    settle();
    accept->click();
}

void ChooseFilter(QWidget* dialog, const QString& filter) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!types) qFatal("the file dialog has no list of file types");
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    while (types->currentText() != filter && types->currentIndex() + 1 < types->count())
        QTest::keyClick(types, Qt::Key_Down);
    if (types->currentText() != filter) qFatal("the file dialog has no such file type");
}

void Cancel(QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }

QString NameField(QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit ? edit->text() : QString();
}

}  // namespace tamvero::test
