#pragma once

#include <QAccessibleInterface>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tamvero {

// The face and pixel heights of the window's texts.
QFont ControlFont();  // 13 px bold, for every label, button and the edit box
QFont WindowFont();   // 11 px, for the window itself

// A label of fixed size: one line, vertically centred, clipped at its edges.
class TLabel : public QLabel {
    Q_OBJECT
  public:
    TLabel(QWidget* parent, const QRect& geometry, const QString& text,
           Qt::Alignment horizontal = Qt::AlignLeft);

  signals:
    // A press and release of the left button inside the label.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

// A link: its text in the palette's link colour, made readable on the window's background
// where the palette's is not; the keyboard reaches it, and Enter, Space and a click follow it.
// Assistive tools meet it as a link that can be pressed.
class TLink : public TLabel {
    Q_OBJECT
  public:
    TLink(QWidget* parent, const QRect& geometry, const QString& text);

    // The colour the text is drawn in.
    QColor TextColour() const;
    // As a click does.
    void Follow() { emit clicked(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The roles Qt does not give the controls of its own accord: a link's.
QAccessibleInterface* AccessibleControl(const QString& className, QObject* object);

// A status row: raised 1-pixel panel in the background colour of text fields.
class TPanel : public QFrame {
    Q_OBJECT
  public:
    TPanel(QWidget* parent, const QRect& geometry);
};

// A push button that Enter clicks as well as Space while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT
  public:
    TButton(QWidget* parent, const QRect& geometry, const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tamvero
