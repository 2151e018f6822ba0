#include "app/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tamvero {

namespace {

// Installed with fonts-liberation2: the same widths on every system that has it, so that each
// text fits the box it is given.
constexpr char kFaceName[] = "Liberation Sans";

}  // namespace

QFont ControlFont() {
    QFont font(QString::fromLatin1(kFaceName));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QFont WindowFont() {
    QFont font(QString::fromLatin1(kFaceName));
    font.setPixelSize(11);
    return font;
}

TLabel::TLabel(QWidget* parent, const QRect& geometry, const QString& text,
               Qt::Alignment horizontal)
    : QLabel(text, parent) {
    // A fixed size also keeps a new text from asking the parent for a layout pass.
    setGeometry(geometry);
    setFixedSize(geometry.size());
    setFont(ControlFont());
    setAlignment(horizontal | Qt::AlignVCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    bool click = pressed_ && event->button() == Qt::LeftButton &&
                 rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

TPanel::TPanel(QWidget* parent, const QRect& geometry) : QFrame(parent) {
    setGeometry(geometry);
    setFixedSize(geometry.size());
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    setAutoFillBackground(true);
}

TButton::TButton(QWidget* parent, const QRect& geometry, const QString& text)
    : QPushButton(text, parent) {
    setGeometry(geometry);
    setFixedSize(geometry.size());
    setFont(ControlFont());
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    // Outside a dialog a push button takes only Space; the layout wants Enter too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace tamvero
