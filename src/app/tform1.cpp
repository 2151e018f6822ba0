#include "app/tform1.h"

#include <sys/stat.h>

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

// The program's manual, where the package installs it.
const QString kManual = QStringLiteral(TAMVERO_MANUAL);

// The window is a frame to assistive tools, as a main window is; Qt takes a plain widget for
// a filler without a role of its own.
QAccessibleInterface* WindowAsFrame(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return AccessibleControl(className, object);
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
    SetUpFrame();
    MakeControls();
    NameControls();
    setTabOrder(Start, Avslutt);
    setTabOrder(Avslutt, AbsPath);
    setTabOrder(AbsPath, WebLink);
    setTabOrder(WebLink, Start);
    command_ = std::make_unique<ConvertCommand>(*this);
    ConnectControls();
    OnCreate();
}

void TForm1::SetUpFrame() {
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
}

void TForm1::MakeControls() {
    Label6 = Named(new TLabel(this, {18, 92, 615, 16},
                              tr("If input is a .m3u8 file (utf-8 encoded) a .m3u "
                                 "file (ansi encoded) will also be created ")),
                   "Label6");
    Label7 =
        Named(new TLabel(this, {18, 165, 295, 16}, tr("Remove absolute path from start if found:")),
              "Label7");
    WebLink = Named(new TLink(this, {238, 212, 142, 16}, tr("Manual (README)")), "WebLink");

    Panel1 = Named(new TPanel(this, {14, 13, 619, 25}), "Panel1");
    Label1 = Named(new TLabel(Panel1, {6, 4, 75, 16}, tr("Reading:")), "Label1");
    InnFilNavn = Named(new TLabel(Panel1, {80, 4, 532, 16}, QString()), "InnFilNavn");

    Start = Named(new TButton(this, {416, 207, 129, 26}, tr("Convert file...")), "Start");
    Avslutt = Named(new TButton(this, {560, 207, 73, 26}, tr("Exit")), "Avslutt");

    Panel2 = Named(new TPanel(this, {14, 46, 619, 25}), "Panel2");
    Label2 = Named(new TLabel(Panel2, {6, 4, 75, 16}, tr("Writing:")), "Label2");
    UtFilNavn = Named(new TLabel(Panel2, {80, 4, 532, 16}, QString()), "UtFilNavn");

    // The count box holds the nine digits of the longest count shown.
    Panel5 = Named(new TPanel(this, {14, 208, 214, 25}), "Panel5");
    Label4 = Named(new TLabel(Panel5, {6, 4, 131, 16}, tr("Tracks converted:")), "Label4");
    AntUt = Named(new TLabel(Panel5, {140, 4, 68, 16}, QString(), Qt::AlignRight), "AntUt");

    AbsPath = Named(new QLineEdit(QStringLiteral("D:\\Musikk\\"), this), "AbsPath");
    AbsPath->setGeometry(320, 162, 313, 24);
    AbsPath->setFixedSize(313, 24);
    AbsPath->setFont(ControlFont());

    UtFil2Panel = Named(new TPanel(this, {14, 118, 619, 25}), "UtFil2Panel");
    UtFil2Title = Named(new TLabel(UtFil2Panel, {6, 4, 75, 16}, tr("Writing:")), "UtFil2Title");
    UtFil2Navn = Named(new TLabel(UtFil2Panel, {80, 4, 532, 16}, QString()), "UtFil2Navn");
    UtFil2Panel->hide();
    // The value labels paint their own background, the row's colour, so that drawing one of
    // them with each new count draws nothing of the row around it.
    for (TLabel* value : {InnFilNavn, UtFilNavn, AntUt, UtFil2Title, UtFil2Navn})
        value->setAutoFillBackground(true);
    // A path can be selected and copied, with the mouse: the keyboard's tab order stays as it is.
    for (TLabel* path : {InnFilNavn, UtFilNavn, UtFil2Navn})
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A playlist dropped on the prefix box is converted, a folder becomes the prefix; no text.
    AbsPath->installEventFilter(this);
}

void TForm1::NameControls() {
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
    NameOutputRows();
    AntUt->setAccessibleName(tr("Tracks converted"));
    WebLink->setAccessibleName(tr("Manual (README)"));
    WebLink->setAccessibleDescription(tr("Opens Tamvero's manual, %1").arg(kManual));
    WebLink->setToolTip(kManual);
}

void TForm1::ConnectControls() {
    connect(Start, &QPushButton::clicked, this, &TForm1::KonverterFil);
    connect(Avslutt, &QPushButton::clicked, this, &TForm1::AvsluttProg);
    connect(WebLink, &TLink::clicked, this, &TForm1::OnWebLinkClick);

    // Esc clicks "Exit" wherever the focus is in the window, while the button can be clicked.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (Avslutt->isVisible() && Avslutt->isEnabled()) Avslutt->click();
    });
}

TForm1::~TForm1() = default;

void TForm1::KonverterFil() { command_->Run(); }

void TForm1::ConvertFiles(const std::vector<std::string>& inputs) {
    command_->ConvertFiles(inputs);
}

std::unique_ptr<HeldInput> TForm1::HoldInput() {
    return std::make_unique<HeldInput>(*this, *Avslutt, [this] { EndAfterRun(); });
}

void TForm1::EndAfterRun() {
    command_->QuitAfterRun();
    // Pressed, as a screen reader tells it too; disabled it could not be shown pressed.
    Avslutt->setDown(true);
    Avslutt->setAccessibleDescription(tr("Ends Tamvero once the conversion is done"));
}

void TForm1::OnCreate() {
    Settings settings = LoadSettings();
    inputFolder_ = std::move(settings.InputFolder);
    outputFolder_ = std::move(settings.OutputFolder);
    musicFolder_ = std::move(settings.MusicFolder);
    SetPrefix(std::move(settings.Prefix));
}

void TForm1::SetPrefix(std::string bytes) {
    prefixSet_ = std::move(bytes);
    AbsPath->setText(QFile::decodeName(QByteArray::fromStdString(prefixSet_)));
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

// A dropped file's path as bytes: the URL holds a name that is not UTF-8 percent-encoded, and
// Qt's decoded text of it would not keep its bytes.
std::string LocalPath(const QUrl& url) {
    if (!url.host().isEmpty()) return QFile::encodeName(url.toLocalFile()).toStdString();
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

// Playlists dropped from a file manager: local files only.
std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (!data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.push_back(LocalPath(url));
    return files;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!command_->Busy() && !LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

// A drop of one folder alone: the folder's path.
std::string DroppedFolder(const QMimeData* data) {
    if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    const std::string path = LocalPath(data->urls().first());
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? path : std::string();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != AbsPath) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const bool taken = !command_->Busy() && !LocalFiles(drag->mimeData()).empty();
            if (taken)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            std::string folder = DroppedFolder(drop->mimeData());
            if (folder.empty() || command_->Busy()) {
                dropEvent(drop);
                return true;
            }
            if (folder.back() != '/') folder += '/';
            SetPrefix(std::move(folder));
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
    }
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
        EndAfterRun();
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

void TForm1::OnWebLinkClick() {
    OpenWithShell(QUrl::fromLocalFile(kManual).toString(), QString(), QString(), 1);
}

void TForm1::ShowStatus(QLabel* label, const QString& text) {
    // A long path keeps its beginning and its file name, which differ from row to row; the
    // whole of it is in the tooltip and told to assistive tools.
    const QString shown =
        label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->contentsRect().width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    label->setAccessibleDescription(text);
    // The convert command holds the event loop: the row's pending repaint, which is just this
    // label's area (the label paints its own background), is carried out now.
    label->repaint();
}

void TForm1::ClearStatus() {
    SetRowTitle(Label2, tr("Writing:"));
    NameOutputRows();
    ShowStatus(InnFilNavn, QString());
    ShowStatus(UtFilNavn, QString());
    ShowStatus(AntUt, QString());
    UtFil2Panel->hide();
    ShowStatus(UtFil2Title, QString());
    ShowStatus(UtFil2Navn, QString());
}

void TForm1::NameOutputRows() {
    // Until a run tells that its file was not written (ShowNotWritten).
    UtFilNavn->setAccessibleName(tr("Playlist being written"));
    UtFil2Navn->setAccessibleName(tr("ISO-8859-1 copy being written"));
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
    // A screen reader hears the row's end as well as the screen shows it.
    if (sideCopy) {
        ShowStatus(UtFil2Title, tr("Not written:"));
        UtFil2Navn->setAccessibleName(tr("ISO-8859-1 copy not written"));
    } else {
        SetRowTitle(Label2, tr("Not written:"));
        UtFilNavn->setAccessibleName(tr("Playlist not written"));
    }
}

std::string TForm1::Prefix() const {
    // The bytes it was set from while the box still shows them, however its text came to
    // change (typed, pasted, or set by an assistive tool, which edits no keystroke).
    const QString shown = AbsPath->text();
    if (shown == QFile::decodeName(QByteArray::fromStdString(prefixSet_))) return prefixSet_;
    return QFile::encodeName(shown).toStdString();
}

}  // namespace tamvero
