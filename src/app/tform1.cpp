#include "app/tform1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <mutex>

#include "app/open_with_shell.h"
#include "app/tamvero_application.h"
#include "settings/settings.h"

namespace tamvero {

namespace {

const QString kHomePage = QStringLiteral(TAMVERO_HOME_PAGE);

// The window is a frame to assistive tools, as a main window is; Qt takes a plain widget for
// a filler without a role of its own.
QAccessibleInterface* WindowAsFrame(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// A fixed title that changes after a run, drawn at once as the values are.
void SetRowTitle(QLabel* title, const QString& text) {
    title->setText(text);
    title->repaint();
}

template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace

TForm1::TForm1() : QWidget(nullptr, Qt::Window) {
    // Once for the program: Qt keeps every factory it is given.
    static std::once_flag frameRole;
    std::call_once(frameRole, [] { QAccessible::installFactory(WindowAsFrame); });
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle());
    // Minimise and close, no maximise; a fixed size, so no resizing either.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(649, 246);
    setFont(WindowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
    setPalette(colours);
    setAutoFillBackground(true);
    setAcceptDrops(true);

    Label6 = Named(new TLabel(this, {18, 92, 615, 16},
                              tr("If input is a .m3u8 file (utf-8 encoded) a .m3u "
                                 "file (ansi encoded) will also be created ")),
                   "Label6");
    Label7 =
        Named(new TLabel(this, {18, 165, 295, 16}, tr("Remove absolute path from start if found:")),
              "Label7");
    WebLink = Named(new TLabel(this, {238, 212, 142, 16}, QUrl(kHomePage).host()), "WebLink");
    QPalette link = WebLink->palette();
    link.setColor(QPalette::WindowText, QColor(32, 32, 255));
    WebLink->setPalette(link);

    Panel1 = Named(new TPanel(this, {14, 13, 619, 25}), "Panel1");
    Label1 = Named(new TLabel(Panel1, {6, 4, 75, 16}, tr("Reading:")), "Label1");
    InnFilNavn = Named(new TLabel(Panel1, {80, 4, 532, 16}, QString()), "InnFilNavn");

    Start = Named(new TButton(this, {416, 207, 129, 26}, tr("Convert file...")), "Start");
    Avslutt = Named(new TButton(this, {560, 207, 73, 26}, tr("Exit")), "Avslutt");

    Panel2 = Named(new TPanel(this, {14, 46, 619, 25}), "Panel2");
    Label2 = Named(new TLabel(Panel2, {6, 4, 75, 16}, tr("Writing:")), "Label2");
    UtFilNavn = Named(new TLabel(Panel2, {80, 4, 532, 16}, QString()), "UtFilNavn");

    Panel5 = Named(new TPanel(this, {14, 208, 190, 25}), "Panel5");
    Label4 = Named(new TLabel(Panel5, {6, 4, 131, 16}, tr("Tracks converted:")), "Label4");
    AntUt = Named(new TLabel(Panel5, {140, 4, 44, 16}, QString(), Qt::AlignRight), "AntUt");

    AbsPath = Named(new QLineEdit(QStringLiteral("D:\\Musikk\\"), this), "AbsPath");
    AbsPath->setGeometry(320, 162, 313, 24);
    AbsPath->setFixedSize(313, 24);
    AbsPath->setFont(ControlFont());

    UtFil2Panel = Named(new TPanel(this, {14, 118, 619, 25}), "UtFil2Panel");
    UtFil2Title = Named(new TLabel(UtFil2Panel, {6, 4, 75, 16}, tr("Writing:")), "UtFil2Title");
    UtFil2Navn = Named(new TLabel(UtFil2Panel, {80, 4, 532, 16}, QString()), "UtFil2Navn");
    UtFil2Panel->hide();
    // The value labels paint their own background, the row's colour, so that drawing one of
    // them at each track draws nothing of the row around it.
    for (TLabel* value : {InnFilNavn, UtFilNavn, AntUt, UtFil2Title, UtFil2Navn})
        value->setAutoFillBackground(true);

    // Names that say what each control is for, as a screen reader speaks them; a row's label
    // tells what it shows in its description, which ShowStatus keeps up to date.
    Label7->setBuddy(AbsPath);
    AbsPath->setAccessibleName(tr("Remove absolute path from start if found"));
    AbsPath->setAccessibleDescription(
        tr("Removed from the start of each track's path, so that the path becomes relative"));
    Start->setAccessibleName(tr("Convert file"));
    Start->setAccessibleDescription(
        tr("Choose a playlist to convert, then where to save the converted playlist"));
    Avslutt->setAccessibleName(tr("Exit"));
    Avslutt->setAccessibleDescription(tr("Ends Tamvero"));
    InnFilNavn->setAccessibleName(tr("Playlist being read"));
    UtFilNavn->setAccessibleName(tr("Playlist being written"));
    UtFil2Navn->setAccessibleName(tr("ISO-8859-1 copy being written"));
    AntUt->setAccessibleName(tr("Tracks converted"));
    WebLink->setAccessibleName(tr("The maker's web page"));
    WebLink->setAccessibleDescription(kHomePage);

    setTabOrder(Start, Avslutt);
    setTabOrder(Avslutt, AbsPath);
    setTabOrder(AbsPath, Start);

    command_ = std::make_unique<ConvertCommand>(*this);

    connect(Start, &QPushButton::clicked, this, &TForm1::KonverterFil);
    connect(Avslutt, &QPushButton::clicked, this, &TForm1::AvsluttProg);
    connect(WebLink, &TLabel::clicked, this, &TForm1::OnWebLinkClick);

    // Esc clicks "Exit" wherever the focus is in the window, while the button can be clicked.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (Avslutt->isVisible() && Avslutt->isEnabled()) Avslutt->click();
    });

    OnCreate();
}

TForm1::~TForm1() = default;

void TForm1::KonverterFil() { command_->Run(); }

void TForm1::ConvertFiles(const std::vector<std::string>& inputs) {
    command_->ConvertFiles(inputs);
}

void TForm1::OnCreate() {
    Settings settings = LoadSettings();
    inputFolder_ = std::move(settings.InputFolder);
    outputFolder_ = std::move(settings.OutputFolder);
    prefixRead_ = std::move(settings.Prefix);
    AbsPath->setText(QFile::decodeName(QByteArray::fromStdString(prefixRead_)));
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        Start->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
    // Ask for the keyboard: without a window manager nobody else would give it to us.
    activateWindow();
}

// Playlists dropped from a file manager: local files only.
std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (!data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return files;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!command_->Busy() && !LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    std::vector<std::string> files = LocalFiles(event->mimeData());
    if (command_->Busy() || files.empty()) return;
    event->acceptProposedAction();
    // Not from inside the drop: the file manager waits for the drop to end.
    QTimer::singleShot(0, this, [this, files] { ConvertFiles(files); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (command_->Converting()) {
        // The run ends first; the program after it.
        event->ignore();
        command_->QuitAfterRun();
        return;
    }
    event->accept();
    AvsluttProg();
}

void TForm1::AvsluttProg() {
    // Posted, so the loop ends after the messages queued ahead of it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

void TForm1::OnWebLinkClick() { OpenWithShell(kHomePage, QString(), QString(), 1); }

void TForm1::ShowStatus(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
    // The convert command holds the event loop: the row's pending repaint, which is just this
    // label's area (the label paints its own background), is carried out now.
    label->repaint();
}

void TForm1::ClearStatus() {
    SetRowTitle(Label2, tr("Writing:"));
    ShowStatus(InnFilNavn, QString());
    ShowStatus(UtFilNavn, QString());
    ShowStatus(AntUt, QString());
    UtFil2Panel->hide();
    ShowStatus(UtFil2Title, QString());
    ShowStatus(UtFil2Navn, QString());
}

void TForm1::ShowFiles(const QString& input, const QString& output) {
    ShowStatus(InnFilNavn, input);
    ShowStatus(UtFilNavn, output);
}

void TForm1::ShowSideCopy(const QString& path) {
    UtFil2Panel->show();
    ShowStatus(UtFil2Title, tr("Writing:"));
    ShowStatus(UtFil2Navn, path);
}

void TForm1::ShowCount(const QString& count) { ShowStatus(AntUt, count); }

void TForm1::ShowNotWritten(bool sideCopy) {
    if (sideCopy)
        ShowStatus(UtFil2Title, tr("Not written:"));
    else
        SetRowTitle(Label2, tr("Not written:"));
}

std::string TForm1::Prefix() const {
    // The settings' bytes while the box still shows them, however its text came to change
    // (typed, pasted, or set by an assistive tool, which edits no keystroke).
    const QString shown = AbsPath->text();
    if (shown == QFile::decodeName(QByteArray::fromStdString(prefixRead_))) return prefixRead_;
    return QFile::encodeName(shown).toStdString();
}

}  // namespace tamvero
