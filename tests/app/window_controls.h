#pragma once

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace tamvero::test {

// One of the window's controls, found by its object name (the layout's name), as a test
// reaches it from outside.
template <typename Control>
Control* Find(const QWidget* form, const char* name) {
    auto* control = form->findChild<Control*>(QString::fromLatin1(name));
    // Q_ASSERT is compiled out of these builds: a renamed control must fail here, by name,
    // not as a null pointer at the caller.
    if (!control) qFatal("the window has no control named %s", name);
    return control;
}

}  // namespace tamvero::test
