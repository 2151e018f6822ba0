#include "convert_command.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <cerrno>

#include "line_reader.h"
#include "playlist_names.h"
#include "tamvero_application.h"
#include "text_transforms.h"
#include "tform1.h"

namespace tamvero {

namespace {

QString Display(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Opens the dialog in the folder part of `initialName`, with the rest in its name field.
// Gives the whole chosen path, or nothing when the user cancels.
bool ChooseFile(QFileDialog* dialog, const std::string& initialName, std::string& chosen) {
    std::string_view folder = FolderPart(initialName);
    if (!folder.empty()) dialog->setDirectory(Display(folder));
    dialog->selectFile(Display(FileNamePart(initialName)));
    const QString confirmedFilter = dialog->selectedNameFilter();
    const int answer = dialog->exec();
    // Take the keyboard back from the closed dialog, also where no window manager hands it on.
    dialog->parentWidget()->activateWindow();
    if (answer != QDialog::Accepted) {
        // Only a confirmed choice of filter is the next default.
        dialog->selectNameFilter(confirmedFilter);
        return false;
    }
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty()) return false;
    chosen = QFile::encodeName(files.first()).toStdString();
    return true;
}

// Events other than input reach the window at most this often during a run.
constexpr qint64 kEventInterval = 100;  // milliseconds

// Why the file failed: the system's text, or the window's words for the run's own kinds.
QString Reason(const FileFailure& failure) {
    switch (failure.Kind) {
        case FailureKind::System:
            break;
        case FailureKind::InUse:
            return failure.Writing ? QStringLiteral(
                                         "the file is in use by another conversion, or is this "
                                         "conversion's own input")
                                   : QStringLiteral("the file is being written by another program");
        case FailureKind::NotRegularFile:
            return QStringLiteral("not a regular file");
        case FailureKind::LineTooLong:
            return QStringLiteral("line %1 is longer than %2 MiB: this is not a playlist")
                .arg(failure.Line)
                .arg(kLongestLine >> 20);
        case FailureKind::Changed:
            return QStringLiteral(
                "the file changed while it was read; convert it again once it is saved");
    }
    return QString::fromLocal8Bit(SystemReason(failure.Error).c_str());
}

QString Problem(const FileFailure& failure) {
    QString what;
    switch (failure.Operation) {
        case FileOperation::Open:
            what = QStringLiteral("could not be opened");
            break;
        case FileOperation::Create:
            what = QStringLiteral("could not be created");
            break;
        case FileOperation::Read:
            what = QStringLiteral("could not be read to its end");
            break;
        case FileOperation::Write:
            what = QStringLiteral("could not be written");
            break;
        case FileOperation::Close:
            what = QStringLiteral("could not be closed");
            break;
        case FileOperation::Sync:
            what = QStringLiteral("could not be saved to the disk");
            break;
        case FileOperation::Replace:
            what = QStringLiteral("could not be put in the place of the existing file");
            break;
        case FileOperation::Remove:
            what = QStringLiteral("is a temporary file that could not be removed");
            break;
    }
    return Display(failure.Path) + QStringLiteral("\n    ") + what + QStringLiteral(": ") +
           Reason(failure) + QStringLiteral(".");
}

QString Unwritten(const UnwrittenOutput& output) {
    QString what = output.Changed   ? QStringLiteral("was written only in part.")
                   : output.Existed ? QStringLiteral(
                                          "was not written. The existing file was "
                                          "left unchanged.")
                                    : QStringLiteral("was not written.");
    return Display(output.Path) + QStringLiteral("\n    ") + what;
}

}  // namespace

ConvertCommand::ConvertCommand(TForm1& window)
    : window_(window), startFolder_(QFile::encodeName(QDir::currentPath()).toStdString()) {
    if (startFolder_.empty() || startFolder_.back() != kPathSeparator)
        startFolder_ += kPathSeparator;
    auto dialog = [&](const char* name, const QString& title, QFileDialog::AcceptMode mode,
                      QFileDialog::FileMode files, const QString& filter) {
        auto* made = new QFileDialog(&window, title);
        made->setObjectName(QString::fromLatin1(name));
        made->setOption(QFileDialog::DontUseNativeDialog);
        made->setAcceptMode(mode);
        made->setFileMode(files);
        made->setNameFilters({filter, QStringLiteral("All files (*)")});
        made->setSizeGripEnabled(true);
        made->setWindowModality(Qt::ApplicationModal);
        made->setDefaultSuffix(QString());
        return made;
    };
    VelgeFiler =
        dialog("VelgeFiler", QStringLiteral("Choose playlist to convert"), QFileDialog::AcceptOpen,
               QFileDialog::ExistingFile, QStringLiteral("M3U Playlist (*.m3u*)"));
    Lagrefil =
        dialog("Lagrefil", QStringLiteral("Choose playlist to create"), QFileDialog::AcceptSave,
               QFileDialog::AnyFile, QStringLiteral("WPL Playlist (*.wpl)"));
}

void ConvertCommand::Run() {
    if (commandRunning_) return;
    commandRunning_ = true;
    std::string input;
    const bool chosen = ChooseFile(VelgeFiler, window_.InputFolder() + "*.m3u*", input);
    if (chosen) ConvertChosen(input);
    commandRunning_ = false;
    if (quitAfterRun_) window_.AvsluttProg();
}

void ConvertCommand::ConvertFiles(const std::vector<std::string>& inputs) {
    if (commandRunning_) return;
    commandRunning_ = true;
    for (const std::string& handed : inputs) {
        const std::string input =
            !handed.empty() && handed.front() == kPathSeparator ? handed : startFolder_ + handed;
        if (!Convertible(input)) continue;
        if (!ConvertChosen(input) || quitAfterRun_) break;
    }
    commandRunning_ = false;
    if (quitAfterRun_) window_.AvsluttProg();
}

bool ConvertCommand::Convertible(const std::string& path) {
    struct stat info {};
    QString why;
    if (::stat(path.c_str(), &info) != 0)
        why = QString::fromLocal8Bit(SystemReason(errno).c_str());
    else if (!S_ISREG(info.st_mode))
        why = QStringLiteral("not a regular file");
    else if (!NamesPlaylist(path))
        why = QStringLiteral("the name must hold .m3u; names are compared exactly");
    if (why.isEmpty()) return true;
    window_.ClearStatus();
    QMessageBox::warning(&window_, ApplicationTitle(),
                         QStringLiteral("%1: %2").arg(Display(FileNamePart(path)), why));
    window_.activateWindow();
    return false;
}

bool ConvertCommand::ConvertChosen(const std::string& input) {
    window_.ClearStatus();
    if (!NamesPlaylist(input)) return true;
    std::string output;
    if (!ChooseFile(Lagrefil, window_.OutputFolder() + ProposedDocumentName(input), output))
        return false;
    const ConversionNames names = CheckConversionNames(input, output);
    if (names.Verdict != NamesVerdict::Convert) return true;
    const bool wantSideCopy = names.WantSideCopy;
    // The save dialog asked before its own file is replaced; the side copy's may be the user's
    // own playlist, so it is asked for too, before anything is written.
    if (wantSideCopy && !MayReplace(SideCopyPath(output))) return false;

    window_.ShowFiles(Display(input), Display(output));
    failures_.clear();
    unwritten_.clear();
    const RunParameters parameters{.InputPath = input,
                                   .OutputPath = output,
                                   .Prefix = window_.Prefix(),
                                   .WantSideCopy = wantSideCopy};
    // What the closed dialog covered is drawn before the run holds the thread.
    window_.repaint();
    converting_ = true;
    sinceEvents_.start();
    ConversionRun(parameters, *this);
    converting_ = false;

    ReportFailures();
    return true;
}

bool ConvertCommand::MayReplace(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return true;
    // The words and buttons of the save dialog's own question.
    const QString name = Display(FileNamePart(path));
    const auto answer = QMessageBox::warning(
        &window_, ApplicationTitle(),
        QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    window_.activateWindow();
    return answer == QMessageBox::Yes;
}

void ConvertCommand::ReportFailures() {
    // A failed file must not look like a finished conversion.
    if (failures_.empty() && unwritten_.empty()) return;
    QStringList problems;
    for (const FileFailure& failure : failures_) problems << Problem(failure);
    for (const UnwrittenOutput& output : unwritten_) problems << Unwritten(output);
    QMessageBox::warning(&window_, ApplicationTitle(),
                         QStringLiteral("The playlist was not converted completely.\n\n") +
                             problems.join(QStringLiteral("\n\n")));
    window_.activateWindow();
    failures_.clear();
    unwritten_.clear();
}

void ConvertCommand::KeepDrawn() {
    if (sinceEvents_.elapsed() < kEventInterval) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceEvents_.restart();
}

void ConvertCommand::SideCopyNamed(const std::string& path) { window_.ShowSideCopy(Display(path)); }

void ConvertCommand::TrackConverted(std::int32_t count) {
    window_.ShowCount(QString::fromStdString(CountText(count)));
    KeepDrawn();
}

void ConvertCommand::FileFailed(const FileFailure& failure) { failures_.push_back(failure); }

void ConvertCommand::OutputNotWritten(const UnwrittenOutput& output) {
    unwritten_.push_back(output);
}

}  // namespace tamvero
