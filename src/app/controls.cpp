/*
 * Builds the window's fixed-size controls, with readable colours and accessibility. Each control
 * takes its rectangle once and keeps it as a fixed size. A label emits clicked on a left press and
 * release inside it. A link adds activation by keyboard, a contrast-corrected colour and a focus
 * frame. AccessibleControl gives assistive technology a Link interface whose press action calls
 * Follow. Luminance and Contrast follow the WCAG formulas, which Readable uses to move a colour
 * until it reaches 4.5:1.
 */
#include "app/controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

namespace tamvero {

namespace {

// Installed with fonts-liberation2: the same widths on every system that has it, so that each
// text fits the box it is given.
constexpr char kFaceName[] = "Liberation Sans";

// The least contrast of a text that most readers can read.
constexpr double kReadableContrast = 4.5;

// Relative luminance from 0 for black to 1 for white: each sRGB channel is made linear, then the
// three are weighted, green most.
double Luminance(const QColor& colour) {
    auto linear = [](float channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one), b = Luminance(other);
    // The added 0.05 keeps the ratio finite for black; black on white gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The text colour, moved towards white on a dark background or towards black on a light one
// until it is readable there.
QColor Readable(const QColor& text, const QColor& background) {
    // Backgrounds darker than 0.18 push the text towards white, lighter ones towards black.
    const QColor end = Luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // In the screen's 8 bits a channel, so that what is measured is what is drawn.
    QColor colour = QColor::fromRgb(text.rgb());
    // There are at most ten steps of a tenth each, always measured from the original text colour.
    // The tenth step is the end colour itself, which the 0.18 split makes readable: white on a
    // luminance just under 0.18 gives about 1.05 / 0.23 ≈ 4.57, and black on 0.18 gives 4.6.
    for (int step = 1; step <= 10 && Contrast(colour, background) < kReadableContrast; ++step) {
        const float share = static_cast<float>(step) / 10.0f;
        colour.setRgbF(text.redF() + (end.redF() - text.redF()) * share,
                       text.greenF() + (end.greenF() - text.greenF()) * share,
                       text.blueF() + (end.blueF() - text.blueF()) * share);
        // Rounded to 8 bits a channel before the next contrast test, so the colour tested is the
        // one painted.
        colour = QColor::fromRgb(colour.rgb());
    }
    return colour;
}

class AccessibleLink : public QAccessibleWidget {
  public:
    explicit AccessibleLink(TLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    // Pressing through accessibility follows the link as Enter would; other actions go to the base
    // widget.
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<TLink*>(widget())->Follow();
        else
            QAccessibleWidget::doAction(name);
    }
};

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
    // A click needs the left button both pressed and released over the label; releasing outside it
    // cancels the click.
    bool click = pressed_ && event->button() == Qt::LeftButton &&
                 rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

TLink::TLink(QWidget* parent, const QRect& geometry, const QString& text)
    : TLabel(parent, geometry, text) {
    setFocusPolicy(Qt::StrongFocus);
}

QColor TLink::TextColour() const {
    return Readable(palette().color(QPalette::Link), palette().color(QPalette::Window));
}

void TLink::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Return, Enter or Space with no modifier but the keypad flag follow the link; Shift+Space,
    // for example, goes to the base handler.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Follow();
        return;
    }
    TLabel::keyPressEvent(event);
}

void TLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(TextColour());
    const QRect box = contentsRect();
    QRect drawn;
    // drawn receives the rectangle the text actually took, so the focus frame hugs the text rather
    // than the whole box.
    painter.drawText(box, static_cast<int>(alignment()), text(), &drawn);
    if (!hasFocus()) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = drawn.intersected(box);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
    // Null for every other class, so Qt goes on to other factories.
    if (className == QLatin1String(TLink::staticMetaObject.className()))
        return new AccessibleLink(static_cast<TLink*>(object));
    return nullptr;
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
