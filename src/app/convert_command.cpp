#include "app/convert_command.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <optional>

#include "app/failure_phrases.h"
#include "app/finding_paragraphs.h"
#include "app/finding_words.h"
#include "app/format_filters.h"
#include "app/save_dialog.h"
#include "app/tamvero_application.h"
#include "app/tform1.h"
#include "convert/entries/library_index.h"
#include "convert/files/block_size.h"
#include "convert/files/file_identity.h"
#include "convert/findings/failure_words.h"
#include "convert/run/conversion_plan.h"
#include "convert/text/path_parts.h"
#include "convert/text/text_transforms.h"

namespace tamvero {

namespace {

QString Display(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The dialog holds names as text, which bytes that are not UTF-8 do not survive: the name
// proposed keeps its own bytes when it is taken as it is.
std::string Taken(const QString& chosen, const std::string& proposed) {
    return chosen == Display(proposed) ? proposed : QFile::encodeName(chosen).toStdString();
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
    chosen = Taken(files.first(), initialName);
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

// What failed on the file, on a line of its own under its name.
QString Problem(const FileFailure& failure) {
    // Where a document is not a playlist, why says it all.
    if (failure.Kind == FailureKind::NotAPlaylist)
        return ConvertCommand::tr("\n    %1.").arg(Reason(failure));
    const QString what =
        QCoreApplication::translate(kFailuresContext, FailedWords(failure.Operation));
    return ConvertCommand::tr("\n    %1: %2.").arg(what, Reason(failure));
}

// What became of an output not written, under its name; after what failed on it, only what
// the file there holds.
QString Unwritten(const RunOutput& output, bool failed) {
    if (failed && !output.Changed)
        return output.Existed
                   ? QStringLiteral("\n    ") +
                         QCoreApplication::translate(kFailuresContext, kLeftUnchangedWords)
                   : QString();
    QString what;
    for (const UnwrittenPhrase& piece :
         UnwrittenPhrases(output.Changed, output.Existed, output.NewBytes, output.OldBytes)) {
        // Counts of bytes may pass what an int holds: the count only chooses the plural form.
        if (piece.Counted)
            what += QCoreApplication::translate(
                        kFailuresContext, piece.Text, nullptr,
                        static_cast<int>(std::min<std::uint64_t>(piece.Count, 2)))
                        .arg(piece.Count);
        else
            what += QCoreApplication::translate(kFailuresContext, piece.Text);
    }
    return QStringLiteral("\n    ") + what;
}

// How many of the music folder's folders that could not be read are named.
constexpr std::size_t kSkippedShown = 10;

// Why the music folder was not looked in.
QString MusicFolderUnread(const std::string& folder, const QString& reason) {
    return ConvertCommand::tr(
               "The music folder %1, the fourth setting in Tamvero.ini, could not be opened: "
               "%2. Tracks that are missing were not looked for.")
        .arg(Display(folder), reason);
}

// The music folder, read afresh for each conversion so that what changed in it since is seen;
// none where it cannot be read, which `unread` then tells: the conversion goes on without it.
// What of it could not be read is told in `unread` too, each with its reason.
std::optional<LibraryIndex> ReadMusicFolder(const std::string& folder, QString& unread) {
    std::optional<FileFailure> failure;
    LibraryIndex library = LibraryIndex::Read({folder}, failure);
    if (!failure) {
        const std::vector<FileFailure>& skipped = library.Skipped();
        if (skipped.empty()) return library;
        unread = ConvertCommand::tr(
            "These folders of the music folder could not be read, and the tracks in them were "
            "not looked for:");
        for (std::size_t at = 0; at < skipped.size() && at < kSkippedShown; ++at)
            unread += QStringLiteral("\n") + Display(skipped[at].Path) + Problem(skipped[at]);
        if (skipped.size() > kSkippedShown) {
            const std::size_t more = skipped.size() - kSkippedShown;
            // The count only chooses the plural form: it may pass what an int holds.
            unread += QStringLiteral("\n") +
                      ConvertCommand::tr("and %1 more", nullptr,
                                         static_cast<int>(std::min<std::size_t>(more, 2)))
                          .arg(more);
        }
        return library;
    }
    unread = MusicFolderUnread(folder, Reason(*failure));
    return std::nullopt;
}

// The window's plan of the conversion of `input` into `output`.
ConversionPlan WindowPlan(const std::string& input, PlaylistFormat from, const std::string& output,
                          PlaylistFormat to) {
    return PlanConversion(NameRules::Window,
                          {.Input = input, .From = from, .Output = output, .To = to});
}

// Why the output chosen may not be written: it, or the side copy beside it, is the input.
QString OwnInput(const std::string& input, const std::string& output, const ConversionPlan& plan) {
    FileCalls& calls = SystemFileCalls();
    const FileIdentity read = IdentifyFile(calls, input);
    if (IdentifyFile(calls, output) == read)
        return ConvertCommand::tr(
                   "%1 is the playlist being converted, so it cannot also be the "
                   "converted playlist. Choose another name.")
            .arg(Display(FileNamePart(output)));
    if (plan.WantSideCopy && IdentifyFile(calls, plan.SideCopyPath) == read)
        return ConvertCommand::tr(
                   "The ISO-8859-1 copy written beside %1 would be %2, the playlist "
                   "being converted. Choose another name or folder.")
            .arg(Display(FileNamePart(output)), Display(FileNamePart(plan.SideCopyPath)));
    return {};
}

// A file, or anything else, is at the path: what the user is asked about before it is replaced.
bool IsThere(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

ConvertCommand::ConvertCommand(TForm1& window) : window_(window) {
    // Named once. One that cannot be named leaves relative names as they are, for the system
    // to take from it, and no music folder is taken from it by its name alone.
    if (SystemFileCalls().WorkingFolder(startFolder_) != 0) {
        startFolderError_ = errno;
        startFolder_.clear();
    }
    auto dialog = [&](QFileDialog* made, const char* name, QFileDialog::AcceptMode mode,
                      QFileDialog::FileMode files) {
        made->setObjectName(QString::fromLatin1(name));
        made->setOption(QFileDialog::DontUseNativeDialog);
        made->setAcceptMode(mode);
        made->setFileMode(files);
        made->setSizeGripEnabled(true);
        made->setWindowModality(Qt::ApplicationModal);
        made->setDefaultSuffix(QString());
    };
    VelgeFiler = new QFileDialog(&window, tr("Choose playlist to convert"));
    VelgeFiler->setNameFilters(OpenFilters());
    dialog(VelgeFiler, "VelgeFiler", QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    Lagrefil = new SaveDialog(&window, tr("Choose playlist to create"));
    dialog(Lagrefil, "Lagrefil", QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

std::string ConvertCommand::Whole(const std::string& path) const {
    return path.starts_with(kPathSeparator) ? path : startFolder_ + path;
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
    else if (!InputFormat(path))
        why = tr("the name must hold .m3u, compared exactly, or end in one of %1")
                  .arg(OtherExtensions());
    if (why.isEmpty()) return true;
    window_.ClearStatus();
    QMessageBox::warning(&window_, ApplicationTitle(),
                         QStringLiteral("%1: %2").arg(Display(FileNamePart(path)), why));
    window_.activateWindow();
    return false;
}

bool ConvertCommand::ConvertChosen(const std::string& input) {
    window_.ClearStatus();
    const std::optional<PlaylistFormat> from = InputFormat(input);
    if (!from) return true;
    std::string output;
    if (!ChooseOutput(input, *from, output)) return false;
    const PlaylistFormat to = Lagrefil->Format();
    ConversionPlan plan = WindowPlan(input, *from, output, to);
    if (plan.Verdict != NamesVerdict::Convert) return true;
    const Consent consent = AskConsent(output, plan);

    window_.ShowFiles(Display(input), Display(output));
    // What the closed dialog covered is drawn before the music folder and the run hold the
    // thread.
    window_.repaint();
    QString musicFolderUnread;
    const std::optional<LibraryIndex> library = ReadLibrary(musicFolderUnread);
    const RunResult result = RunShowingCount({.InputPath = input,
                                              .OutputPath = output,
                                              .Prefix = window_.Prefix(),
                                              .WantSideCopy = plan.WantSideCopy,
                                              .Library = library ? &*library : nullptr,
                                              .InputFormat = *from,
                                              .OutputFormat = to,
                                              .WorkingFolder = startFolder_,
                                              .MayReplaceDocument = consent.DocumentThere,
                                              .MayReplaceSideCopy = consent.CopyThere});
    Report(input, result, consent.KeptCopy, musicFolderUnread);
    return true;
}

bool ConvertCommand::ChooseOutput(const std::string& input, PlaylistFormat from,
                                  std::string& output) {
    const bool m3u = IsM3u(from);
    // M3U into WPL, as it always was; any other format out of it, into M3U8.
    const PlaylistFormat proposed = m3u ? PlaylistFormat::Wpl : PlaylistFormat::M3u8;
    const std::string proposal =
        Whole(window_.OutputFolder() + ProposedOutputName(input, from, proposed));
    // Held by the dialog: its own copies of what it tests with; the name tested as the run
    // takes it.
    Lagrefil->Prepare(proposed, m3u,
                      [input, from, proposal](const std::string& typed, PlaylistFormat to) {
                          const std::string named =
                              Taken(QFile::decodeName(QByteArray::fromStdString(typed)), proposal);
                          return OwnInput(input, named, WindowPlan(input, from, named, to));
                      });
    return ChooseFile(Lagrefil, proposal, output);
}

ConvertCommand::Consent ConvertCommand::AskConsent(const std::string& output,
                                                   ConversionPlan& plan) {
    // The save dialog asked before its own file is replaced; the side copy's may be the user's
    // own playlist, so it is asked for too, before anything is written. Kept, the document is
    // written without it. Consent covers the files there now: one that appears during the run
    // is not replaced.
    Consent consent{.DocumentThere = IsThere(output),
                    .CopyThere = plan.WantSideCopy && IsThere(plan.SideCopyPath)};
    if (consent.CopyThere && !MayReplaceCopy(plan.SideCopyPath)) {
        consent.KeptCopy = plan.SideCopyPath;
        plan.WantSideCopy = false;
    }
    return consent;
}

std::optional<LibraryIndex> ConvertCommand::ReadLibrary(QString& unread) const {
    // A relative music folder is taken from the start folder, which must be named for that.
    const std::string musicFolder =
        window_.MusicFolder().empty() ? std::string() : Whole(window_.MusicFolder());
    if (musicFolder.empty()) return std::nullopt;
    if (!musicFolder.starts_with(kPathSeparator)) {
        unread = MusicFolderUnread(musicFolder,
                                   QString::fromLocal8Bit(SystemReason(startFolderError_).c_str()));
        return std::nullopt;
    }
    return ReadMusicFolder(musicFolder, unread);
}

RunResult ConvertCommand::RunShowingCount(const RunParameters& parameters) {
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
    return result;
}

void ConvertCommand::Report(const std::string& input, const RunResult& result,
                            const std::string& keptCopy, const QString& musicFolderUnread) {
    for (const RunOutput& written : result.Outputs)
        if (!written.Written) window_.ShowNotWritten(written.Role == OutputRole::SideCopy);
    if (!keptCopy.empty()) {
        window_.ShowSideCopy(Display(keptCopy));
        window_.ShowNotWritten(true);
    }
    ReportFailures(result);
    // What was found of a document that was not written would tell of nothing there.
    if (result.Document().Written) ReportFindings(input, result, keptCopy, musicFolderUnread);
}

bool ConvertCommand::MayReplaceCopy(const std::string& path) {
    const auto answer = QMessageBox::warning(
        &window_, ApplicationTitle(),
        tr("The ISO-8859-1 copy %1 already exists. Replace it?").arg(Display(FileNamePart(path))) +
            QStringLiteral("\n\n") + tr("No writes the WPL playlist and keeps the copy as it is."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    window_.activateWindow();
    return answer == QMessageBox::Yes;
}

void ConvertCommand::ReportFailures(const RunResult& result) {
    // A failed file must not look like a finished conversion.
    if (result.Succeeded()) return;
    // One paragraph for each file, named once: what failed on it, then what became of it.
    std::vector<std::string> files;
    auto take = [&](const std::string& path) {
        if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    };
    for (const FileFailure& failure : result.Failures) take(failure.Path);
    for (const RunOutput& output : result.Outputs)
        if (!output.Written) take(output.Path);
    QStringList paragraphs;
    for (const std::string& path : files) {
        QString paragraph = Display(path);
        bool failed = false;
        for (const FileFailure& failure : result.Failures)
            if (failure.Path == path) {
                paragraph += Problem(failure);
                failed = true;
            }
        for (const RunOutput& output : result.Outputs)
            if (!output.Written && output.Path == path) paragraph += Unwritten(output, failed);
        paragraphs << paragraph;
    }
    const RunOutput& document = result.Document();
    const QString name = Display(FileNamePart(document.Path));
    QString heading = tr("%1 was written, but a file failed.").arg(name);
    if (!document.Written) heading = tr("%1 was not written.").arg(name);
    for (const RunOutput& output : result.Outputs)
        if (document.Written && !output.Written)
            heading = tr("%1 was written, but its ISO-8859-1 copy %2 was not.")
                          .arg(name, Display(FileNamePart(output.Path)));
    QMessageBox::warning(
        &window_, ApplicationTitle(),
        heading + QStringLiteral("\n\n") + paragraphs.join(QStringLiteral("\n\n")));
    window_.activateWindow();
}

void ConvertCommand::ReportFindings(const std::string& input, const RunResult& result,
                                    const std::string& keptCopy, const QString& musicFolderUnread) {
    // Plain text: an entry shown may look like markup.
    QMessageBox box(QMessageBox::Information, ApplicationTitle(), QString(), QMessageBox::Ok,
                    &window_);
    box.setTextFormat(Qt::PlainText);
    QStringList notes;
    if (!keptCopy.empty())
        notes << tr("The ISO-8859-1 copy %1 was not written: the existing file is kept as it is.")
                     .arg(Display(FileNamePart(keptCopy)));
    if (!musicFolderUnread.isEmpty()) notes << musicFolderUnread;
    for (const RunOutput& output : result.Outputs)
        if (output.Written && output.InPlace)
            notes << QStringLiteral("%1: %2.").arg(
                Display(FileNamePart(output.Path)),
                QCoreApplication::translate(kFindingsContext, kWrittenInPlaceWords));
    for (const FindingKind kind : WindowOrder(result.Findings, result.SideCopyWritten()))
        notes << FindingParagraph(result.Findings[kind], window_.PrefixBoxName(),
                                  box.fontMetrics());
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
