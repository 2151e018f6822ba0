#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace tamvero::test {

// Answers modal windows the way a user would, from the event loop that shows them: `answer`
// runs once `waitFor` (or, when null, any modal window) is the active modal window.
void AnswerWhenModal(QWidget* waitFor, std::function<void(QWidget*)> answer);

// The same, once a modal window for which `isIt` holds is active.
void AnswerWhen(std::function<bool(QWidget*)> isIt, std::function<void(QWidget*)> answer);

// Answers the dialog each time it is shown, once it is up: for a command that opens the same
// dialog several times.
void AnswerEachOpening(QWidget* dialog, std::function<void(QWidget*)> answer);

// Drops every answer still waiting for its window.
void ForgetAnswers();

// Types the path into a file dialog's name field and clicks its Open or Save button.
void TypeAndAccept(QWidget* dialog, const QString& path);

// Chooses the filter in a file dialog's list of file types with the keyboard, as a user would.
void ChooseFilter(QWidget* dialog, const QString& filter);

// Presses Esc in the modal window.
void Cancel(QWidget* dialog);

// The text of a file dialog's name field.
QString NameField(QWidget* dialog);

}  // namespace tamvero::test
