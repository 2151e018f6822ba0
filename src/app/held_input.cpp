/*
 * Installs itself as an application-wide event filter for its whole life. Every input event, to
 * any object, is swallowed, and a clone is kept in held_ with its receiver under a QPointer. The
 * exceptions are Esc with no modifier but the keypad's, and a left press on the exit button: these
 * call endAsked_ once and are dropped. The destructor removes the filter before it posts the held
 * events, so they are not caught again; a receiver destroyed meanwhile is skipped, and its clone
 * is freed with held_.
 */
#include "app/held_input.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace tamvero {

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

}  // namespace

HeldInput::HeldInput(QWidget& window, QAbstractButton& exit, std::function<void()> endAsked)
    : window_(window), exit_(exit), endAsked_(std::move(endAsked)) {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldInput::~HeldInput() {
    QCoreApplication::instance()->removeEventFilter(this);
    // Posted in the order they were held; postEvent takes ownership of each released event.
    for (auto& [receiver, event] : held_)
        if (receiver) QCoreApplication::postEvent(receiver, event.release());
}

bool HeldInput::AsksToEnd(QObject* watched, const QEvent& event) const {
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // Only the keypad flag is ignored: Esc with Shift, Ctrl or any other modifier is held like
        // any other key.
        return key.key() == Qt::Key_Escape &&
               (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }
    if (event.type() != QEvent::MouseButtonPress) return false;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton) return false;
    // The press can reach the button itself, or first reach the window's QWindow, as the comment
    // below explains.
    if (watched == &exit_) return true;
    // The window system hands a click to the window first, in the window's coordinates.
    return watched == window_.windowHandle() &&
           window_.childAt(mouse.position().toPoint()) == &exit_;
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    // Taken by the focused control, so that no shortcut answers the key before the run ends.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (!IsInput(event->type())) return false;
    if (AsksToEnd(watched, *event)) {
        // endHeard_ makes repeated presses of Esc or of the button call endAsked_ only once; the
        // later ones are still swallowed.
        if (!endHeard_) {
            endHeard_ = true;
            endAsked_();
        }
        return true;
    }
    // A clone is kept because Qt deletes the original after delivery; returning true keeps it from
    // reaching `watched` now.
    held_.emplace_back(watched, event->clone());
    return true;
}

}  // namespace tamvero
