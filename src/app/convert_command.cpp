#include "app/convert_command.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cerrno>

#include "app/finding_paragraphs.h"
#include "app/tamvero_application.h"
#include "app/tform1.h"
#include "convert/entries/playlist_names.h"
#include "convert/files/block_size.h"
#include "convert/findings/failure_words.h"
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

// A text of the failure words in the user's language, its places filled.
QString Translated(const FailureText& text) {
    if (!text.Text) return QString::fromStdString(text.Value);
    QString translated = QCoreApplication::translate(kFailuresContext, text.Text);
    // All places at once, so that a name holding "%2" stays as it is.
    QStringList arguments;
    for (const FailureText& argument : text.Arguments) arguments << Translated(argument);
    switch (arguments.size()) {
        case 0:
            return translated;
        case 1:
            return translated.arg(arguments[0]);
        case 2:
            return translated.arg(arguments[0], arguments[1]);
        default:
            return translated.arg(arguments[0], arguments[1], arguments[2]);
    }
}

// Why the file failed: the system's text, or the failure words for the run's own kinds.
QString Reason(const FileFailure& failure) {
    if (failure.Kind == FailureKind::System)
        return QString::fromLocal8Bit(SystemReason(failure.Error).c_str());
    return Translated(ReasonText(failure));
}

QString Problem(const FileFailure& failure) {
    // Where a document is not a playlist, why says it all.
    if (failure.Kind == FailureKind::NotAPlaylist)
        return ConvertCommand::tr("%1\n    %2.").arg(Display(failure.Path), Reason(failure));
    const QString what =
        QCoreApplication::translate(kFailuresContext, WordsOf(failure.Operation).Failed);
    return ConvertCommand::tr("%1\n    %2: %3.").arg(Display(failure.Path), what, Reason(failure));
}

QString Unwritten(const RunOutput& output) {
    QString what;
    for (const UnwrittenPiece& piece :
         UnwrittenPieces(output.Changed, output.Existed, output.NewBytes, output.OldBytes)) {
        // Counts of bytes may pass what an int holds: the count only chooses the plural form.
        if (piece.Counted)
            what += QCoreApplication::translate(
                        kFailuresContext, piece.Window, nullptr,
                        static_cast<int>(std::min<std::uint64_t>(piece.Count, 2)))
                        .arg(piece.Count);
        else
            what += QCoreApplication::translate(kFailuresContext, piece.Window);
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
    const QScreen* screen = window_.screen();
    const qreal framesPerSecond = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
    frameNanoseconds_ = static_cast<qint64>(1e9 / framesPerSecond);
    count_ = countDrawn_ = 0;
    converting_ = true;
    sinceCountDrawn_.start();
    const RunResult result = [&] {
        const auto held = window_.HoldInput();
        return ConversionRun(parameters, *this, {.BlockSize = kLargeBlockSize});
    }();
    converting_ = false;
    if (count_ != countDrawn_) DrawCount();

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
    // Plain text: an entry shown may look like markup.
    QMessageBox box(QMessageBox::Information, ApplicationTitle(), QString(), QMessageBox::Ok,
                    &window_);
    box.setTextFormat(Qt::PlainText);
    QStringList notes;
    for (const RunOutput& output : result.Outputs)
        if (output.Written && output.InPlace)
            notes << QStringLiteral("%1: %2.").arg(
                Display(FileNamePart(output.Path)),
                QCoreApplication::translate(kFindingsContext, kWrittenInPlaceText));
    for (const FindingText& finding : WindowFindingTexts(result.Findings, result.SideCopyWritten()))
        notes << FindingParagraph(finding, window_.PrefixBoxName(), box.fontMetrics());
    if (notes.isEmpty()) return;
    box.setText(tr("%1 was converted, with these notes:").arg(Display(FileNamePart(input))) +
                QStringLiteral("\n\n") + notes.join(QStringLiteral("\n\n")));
    box.exec();
    window_.activateWindow();
}

void ConvertCommand::DrawCount() {
    window_.ShowCount(QString::fromStdString(CountText(count_)));
    countDrawn_ = count_;
    sinceCountDrawn_.restart();
}

void ConvertCommand::SideCopyNamed(const std::string& path) { window_.ShowSideCopy(Display(path)); }

void ConvertCommand::TrackConverted(std::int32_t count) {
    count_ = count;
    if (sinceCountDrawn_.nsecsElapsed() < frameNanoseconds_) return;
    DrawCount();
    // With the count, the events other than the user's input, which waits (HoldInput): the
    // window stays drawn and answers the window manager.
    QCoreApplication::processEvents();
}

}  // namespace tamvero
