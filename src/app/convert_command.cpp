#include "app/convert_command.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <algorithm>
#include <cerrno>

#include "app/finding_paragraphs.h"
#include "app/tamvero_application.h"
#include "app/tform1.h"
#include "convert/entries/playlist_names.h"
#include "convert/files/line_reader.h"
#include "convert/text/path_parts.h"
#include "convert/text/text_transforms.h"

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
            return failure.Writing
                       ? ConvertCommand::tr(
                             "the file is in use by another conversion, or is this "
                             "conversion's own input")
                       : ConvertCommand::tr("the file is being written by another program");
        case FailureKind::NotRegularFile:
            return ConvertCommand::tr("not a regular file");
        case FailureKind::LineTooLong:
            return ConvertCommand::tr("line %1 is longer than %2 MiB: this is not a playlist")
                .arg(failure.Line)
                .arg(kLongestLine >> 20);
        case FailureKind::Changed:
            return ConvertCommand::tr(
                "the file changed while it was read; convert it again once it is saved");
        case FailureKind::CannotReserve:
            return ConvertCommand::tr(
                "its folder takes no new file, so it is written in place, and its file system "
                "cannot set aside the space first, so that a full disk could cut it short: "
                "nothing was written");
        case FailureKind::NotAPlaylist:
            // The window reads M3U alone, which has no such fault; said as the converter says it.
            return QStringLiteral("line %1, column %2: %3")
                .arg(failure.Line)
                .arg(failure.Column)
                .arg(QString::fromStdString(failure.Detail));
        case FailureKind::ReadOnly:
            return ConvertCommand::tr("the file is read-only");
        case FailureKind::Folder:
            return ConvertCommand::tr("it is a folder; the output must name a file");
    }
    return QString::fromLocal8Bit(SystemReason(failure.Error).c_str());
}

QString Problem(const FileFailure& failure) {
    QString what;
    switch (failure.Operation) {
        case FileOperation::Open:
            what = ConvertCommand::tr("could not be opened");
            break;
        case FileOperation::Create:
            what = ConvertCommand::tr("could not be created");
            break;
        case FileOperation::Read:
            what = ConvertCommand::tr("could not be read to its end");
            break;
        case FileOperation::Write:
            what = ConvertCommand::tr("could not be written");
            break;
        case FileOperation::Close:
            what = ConvertCommand::tr("could not be closed");
            break;
        case FileOperation::Sync:
            what = ConvertCommand::tr("could not be saved to the disk");
            break;
        case FileOperation::Replace:
            what = ConvertCommand::tr("could not be put in the place of the existing file");
            break;
        case FileOperation::Remove:
            what = ConvertCommand::tr("is a temporary file that could not be removed");
            break;
    }
    return ConvertCommand::tr("%1\n    %2: %3.").arg(Display(failure.Path), what, Reason(failure));
}

// Counts of bytes, which may pass what an int holds: the count chooses the plural form,
// and is put in as %1.
QString Bytes(const char* text, std::uint64_t count) {
    return ConvertCommand::tr(text, nullptr, static_cast<int>(std::min<std::uint64_t>(count, 2)))
        .arg(count);
}

QString Unwritten(const RunOutput& output) {
    QString what;
    if (output.Changed) {
        what = Bytes(QT_TRANSLATE_N_NOOP(
                         "ConvertCommand",
                         "was written only in part: it holds the first %1 byte(s) of the "
                         "new document, "),
                     output.NewBytes) +
               (output.OldBytes > 0
                    ? Bytes(QT_TRANSLATE_N_NOOP("ConvertCommand",
                                                "then the old file's last %1 byte(s)."),
                            output.OldBytes)
                    : ConvertCommand::tr("and nothing of the old file."));
    } else if (output.Existed) {
        what = ConvertCommand::tr("was not written. The existing file was left unchanged.");
    } else {
        what = ConvertCommand::tr("was not written.");
    }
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
        made->setNameFilters({filter, tr("All files (*)")});
        made->setSizeGripEnabled(true);
        made->setWindowModality(Qt::ApplicationModal);
        made->setDefaultSuffix(QString());
        return made;
    };
    VelgeFiler = dialog("VelgeFiler", tr("Choose playlist to convert"), QFileDialog::AcceptOpen,
                        QFileDialog::ExistingFile, tr("M3U Playlist (*.m3u*)"));
    Lagrefil = dialog("Lagrefil", tr("Choose playlist to create"), QFileDialog::AcceptSave,
                      QFileDialog::AnyFile, tr("WPL Playlist (*.wpl)"));
}

std::string ConvertCommand::Whole(const std::string& path) const {
    return !path.empty() && path.front() == kPathSeparator ? path : startFolder_ + path;
}

void ConvertCommand::Run() {
    if (commandRunning_) return;
    commandRunning_ = true;
    std::string input;
    const bool chosen = ChooseFile(VelgeFiler, Whole(window_.InputFolder() + "*.m3u*"), input);
    if (chosen) ConvertChosen(input);
    commandRunning_ = false;
    if (quitAfterRun_) window_.AvsluttProg();
}

void ConvertCommand::ConvertFiles(const std::vector<std::string>& inputs) {
    if (commandRunning_) return;
    commandRunning_ = true;
    for (const std::string& handed : inputs) {
        const std::string input = Whole(handed);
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
        why = tr("not a regular file");
    else if (!NamesPlaylist(path))
        why = tr("the name must hold .m3u; names are compared exactly");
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
    if (!ChooseFile(Lagrefil, Whole(window_.OutputFolder() + ProposedDocumentName(input)), output))
        return false;
    const ConversionNames names = CheckConversionNames(input, output);
    if (names.Verdict != NamesVerdict::Convert) return true;
    const bool wantSideCopy = names.WantSideCopy;
    // The save dialog asked before its own file is replaced; the side copy's may be the user's
    // own playlist, so it is asked for too, before anything is written.
    if (wantSideCopy && !MayReplace(SideCopyPath(output))) return false;

    window_.ShowFiles(Display(input), Display(output));
    const RunParameters parameters{.InputPath = input,
                                   .OutputPath = output,
                                   .Prefix = window_.Prefix(),
                                   .WantSideCopy = wantSideCopy};
    // What the closed dialog covered is drawn before the run holds the thread.
    window_.repaint();
    converting_ = true;
    sinceEvents_.start();
    const RunResult result = ConversionRun(parameters, *this);
    converting_ = false;

    ReportFailures(result);
    // What was found of a document that was not written would tell of nothing there.
    if (result.Document().Written) ReportFindings(input, result);
    return true;
}

bool ConvertCommand::MayReplace(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return true;
    // The words and buttons of the save dialog's own question, in its catalog's words.
    const QString name = Display(FileNamePart(path));
    const auto answer = QMessageBox::warning(
        &window_, ApplicationTitle(),
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    window_.activateWindow();
    return answer == QMessageBox::Yes;
}

void ConvertCommand::ReportFailures(const RunResult& result) {
    // A failed file must not look like a finished conversion.
    if (result.Succeeded()) return;
    QStringList problems;
    for (const FileFailure& failure : result.Failures) problems << Problem(failure);
    for (const RunOutput& output : result.Outputs)
        if (!output.Written) problems << Unwritten(output);
    QMessageBox::warning(&window_, ApplicationTitle(),
                         tr("The playlist was not converted completely.") + QStringLiteral("\n\n") +
                             problems.join(QStringLiteral("\n\n")));
    window_.activateWindow();
}

void ConvertCommand::ReportFindings(const std::string& input, const RunResult& result) {
    QStringList notes;
    for (const RunOutput& output : result.Outputs)
        if (output.Written && output.InPlace)
            notes << QStringLiteral("%1: %2.").arg(
                Display(FileNamePart(output.Path)),
                QCoreApplication::translate(kFindingsContext, kWrittenInPlaceText));
    for (const FindingText& finding : FindingTexts(result.Findings, result.SideCopyWritten()))
        notes << FindingParagraph(finding);
    if (notes.isEmpty()) return;
    QMessageBox::information(
        &window_, ApplicationTitle(),
        tr("%1 was converted, with these notes:").arg(Display(FileNamePart(input))) +
            QStringLiteral("\n\n") + notes.join(QStringLiteral("\n\n")));
    window_.activateWindow();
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

}  // namespace tamvero
