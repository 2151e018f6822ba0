#include "convert/run/conversion_run.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "convert/entries/entry_paths.h"
#include "convert/entries/entry_rewrite.h"
#include "convert/entries/entry_rules.h"
#include "convert/entries/playlist_names.h"
#include "convert/entries/track_info.h"
#include "convert/files/line_reader.h"
#include "convert/files/line_writer.h"
#include "convert/files/temporary_files.h"
#include "convert/findings/entry_findings.h"
#include "convert/findings/seen_entries.h"
#include "convert/formats/m3u_reader.h"
#include "convert/formats/playlist_reader.h"
#include "convert/formats/playlist_writer.h"
#include "convert/formats/track_sink.h"
#include "convert/text/ascii.h"
#include "convert/text/document_text.h"
#include "convert/text/line_text.h"
#include "convert/text/path_parts.h"
#include "convert/text/text_encoding.h"
#include "convert/text/text_transforms.h"

namespace tamvero {

namespace {

// The rules of the run's entries, worked out once, before its lines.
EntryRules EntryRulesOf(const RunParameters& parameters, FileCalls& calls) {
    EntryRules rules{.Prefix = parameters.Prefix,
                     .NewPrefix = parameters.NewPrefix,
                     .Separator = parameters.Separator,
                     .DecodeUris = parameters.DecodeUris,
                     .Rebase = parameters.Rebase,
                     .Library = parameters.Library,
                     .Paths = parameters.Paths,
                     .LocationsAreUris = FactsOf(parameters.InputFormat).LocationsAreUris};
    std::string workingFolder = parameters.WorkingFolder;
    if (workingFolder.empty() && calls.WorkingFolder(workingFolder) != 0) workingFolder = "./";
    SettleEntryRules(rules, parameters.InputPath, parameters.OutputPath, workingFolder, calls);
    return rules;
}

struct RunFiles {
    LineReader& input;
    LineWriter& document;
    LineWriter& sideCopy;
};

// A title for an output whose input gave none: its file name without the extension.
std::string FallbackTitle(const RunParameters& parameters) {
    if (FactsOf(parameters.OutputFormat).TitledAsDocument)
        return std::string(DocumentTitle(parameters.OutputPath));
    const std::string_view name = FileNamePart(parameters.OutputPath);
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

// The steps of every entry, whatever the formats: its paths for the target, what it tells of
// the playlist, the observer's reports and the output's entry.
class EntrySteps {
  public:
    EntrySteps(const RunParameters& parameters, const EntryRules& rules, RunObserver& observer,
               PlaylistWriter& writer, RunFindings& findings, FileCalls& calls)
        : parameters_(parameters),
          rules_(rules),
          observer_(observer),
          writer_(writer),
          findings_(findings),
          calls_(calls),
          library_(rules.Library) {}

    // The output's start, with the title the input gave or else the output's name.
    void Begin() {
        if (begun_) return;
        begun_ = true;
        if (writer_.Begin(title_ ? *title_ : FallbackTitle(parameters_)))
            findings_.Note(FindingKind::UnfitTitle);
    }
    void End() {
        Begin();
        writer_.End(static_cast<std::uint64_t>(count_));
    }

    // The entry as it is written, and the scan that tells what it holds.
    struct Written {
        WrittenText Entry;
        TextScan Scan;
    };
    [[gnu::always_inline]] Written Prepare(const InputLine& input,
                                           const std::optional<TextScan>& known) {
        const WrittenText entry = EntryForTarget(input, rules_, target_);
        // An ASCII line stays ASCII, and plain stays plain, once its prefix is cut; text changed
        // for the target is looked at afresh.
        Written written{entry,
                        known && entry.Unchanged && !input.Decoded ? *known : ScanText(entry.Text)};
        written.Scan.Escaped = input.Escaped;
        if (library_ && (!input.Url || input.FileUri)) [[unlikely]] {
            if (Relink(input, written))
                return {{.Text = relinkedText_, .Unchanged = false}, RelinkedScan(relinkedText_)};
        }
        return written;
    }

    [[gnu::always_inline]] void Finish(const InputLine& given, const Written& written,
                                       const TrackLine& lineNumber, const TrackInfo& info) {
        bool relinked = false;
        if (library_) [[unlikely]] {
            relinked = match_.Kind == LibraryMatchKind::Found && !unfit_;
            NoteRelink(given, lineNumber);
        }
        // A relinked entry is told of as the file found, once: as found again.
        const InputLine& input = relinked ? relinked_ : given;
        if (!relinked) {
            NoteEntry(input, written.Entry.Text, rules_, lineNumber, findings_);
            NotePrefixLeft(input, rules_, lineNumber, findings_);
        }
        if (!IsBlank(input.Text) && seen_.Repeats(written.Entry.Text))
            Note(findings_, FindingKind::DuplicateEntries, lineNumber, input.AsWritten);
        const EntryNotes notes = writer_.Entry(written.Entry.Text, written.Scan, info);
        observer_.EntryFound(notes.Read, input.Url);
        if (notes.Lost) Note(findings_, FindingKind::LossyEntries, lineNumber, input.AsWritten);
        if (notes.LineBreak) Note(findings_, FindingKind::LineBreaks, lineNumber, input.AsWritten);
        if (notes.Unfit) Note(findings_, FindingKind::UnfitEntries, lineNumber, input.AsWritten);
        // Saturate rather than overflow on a playlist of more than 2^31 - 1 entries.
        if (count_ < std::numeric_limits<std::int32_t>::max()) ++count_;
        observer_.TrackConverted(count_);
    }

    void Title(std::string_view title) { title_.emplace(title); }

  private:
    // The scan of a file found, as written: the bytes of its name, in no other encoding.
    static TextScan RelinkedScan(std::string_view text) {
        TextScan scan = ScanText(text);
        scan.Escaped = true;
        return scan;
    }

    // An entry whose file, read back from the output as a player reads it, is missing, looked
    // for in the library by the entry's own bytes: true when found, with the file as the entry
    // that is written, its prefix removed. A file whose name the output cannot hold, which a
    // player would not find, is no answer: the entry stays, told.
    [[gnu::cold, gnu::noinline]] bool Relink(const InputLine& input, const Written& written) {
        const bool backslashes = rules_.Separator == '\\';
        std::string& path = relinkedPath_;
        if (!LocalFileOf(writer_.EntryAsRead(written.Entry.Text, written.Scan), input.Url,
                         backslashes, rules_.DocumentFolder, path) ||
            !NoFileAt(calls_, path))
            return false;
        looked_ = true;
        LocalFileOf(written.Entry.Text, input.Url, backslashes, rules_.DocumentFolder, path);
        match_ = library_->Find(path);
        if (match_.Kind != LibraryMatchKind::Found) return false;
        relinkedPath_ = match_.Path;
        relinked_ = {.Text = relinkedPath_, .AsWritten = input.AsWritten, .Entry = true};
        const std::string& prefix = rules_.Prefix;
        if (!prefix.empty() && relinked_.Text.starts_with(prefix)) {
            relinked_.Text.remove_prefix(prefix.size());
            relinked_.PrefixRemoved = true;
        }
        // Apart from the entry's own text, which stays when the file is no answer.
        relinkedText_ = EntryForTarget(relinked_, rules_, relinkedTarget_).Text;
        unfit_ = writer_.EntryAsRead(relinkedText_, RelinkedScan(relinkedText_)) != relinkedText_;
        return !unfit_;
    }
    // What the library told of the entry, noted; the next entry starts afresh.
    [[gnu::cold, gnu::noinline]] void NoteRelink(const InputLine& input,
                                                 const TrackLine& lineNumber) {
        const LibraryMatch match = std::exchange(match_, {});
        const bool looked = std::exchange(looked_, false);
        switch (match.Kind) {
            case LibraryMatchKind::Found:
                Note(findings_,
                     std::exchange(unfit_, false) ? FindingKind::UnfitInLibrary
                                                  : FindingKind::Relinked,
                     lineNumber, input.AsWritten);
                return;
            case LibraryMatchKind::Ambiguous:
                findings_.NoteCandidates(
                    FindingKind::AmbiguousInLibrary,
                    findings_[FindingKind::AmbiguousInLibrary].Count == 0 ? lineNumber.Number() : 0,
                    input.AsWritten, match.Path, match.Other);
                return;
            case LibraryMatchKind::NotFound:
                // An entry that was there, or no path at all, was not looked for.
                if (looked) Note(findings_, FindingKind::NotInLibrary, lineNumber, input.AsWritten);
                return;
        }
    }

    const RunParameters& parameters_;
    const EntryRules& rules_;
    RunObserver& observer_;
    PlaylistWriter& writer_;
    RunFindings& findings_;
    std::optional<std::string> title_;
    bool begun_ = false;
    SeenEntries seen_;
    std::int32_t count_ = 0;
    // Reused from entry to entry, so that plain entries cost no allocation once they have grown.
    std::string target_;
    FileCalls& calls_;  // which tell whether an entry's file is there
    // Where missing files are looked for, or null; what it told of the entry under way, and
    // the entry it gave.
    const LibraryIndex* library_;
    LibraryMatch match_;
    bool looked_ = false;
    bool unfit_ = false;  // the file found has a name the output cannot hold
    InputLine relinked_;
    std::string relinkedPath_, relinkedTarget_;
    std::string_view relinkedText_;  // the file found, as it is written
};

// The tracks of a format other than M3U, which knows no comments, to the entry steps.
class TrackSteps : public TrackSink {
  public:
    TrackSteps(const EntryRules& rules, EntrySteps& steps, RunFindings& findings)
        : rules_(rules), steps_(steps), findings_(findings) {}

    void Track(std::string_view entry, const TrackInfo& info,
               const TrackLine& lineNumber) override {
        steps_.Begin();
        // No name holds a NUL or byte 26, in any format.
        if (const std::optional<FindingKind> ended = CutAtEntryEnd(entry))
            findings_.Note(*ended, lineNumber.Number(), entry);
        InputLine input = ClassifyLine(entry, rules_, decoded_);
        if (input.CutAtMark)
            findings_.Note(FindingKind::EndOfTextEntries, lineNumber.Number(), input.AsWritten);
        if (input.Text.empty() && !input.PrefixAlone) return;
        input.Entry = true;
        steps_.Finish(input, steps_.Prepare(input, std::nullopt), lineNumber, info);
    }
    void PlaylistTitle(std::string_view title) override { steps_.Title(title); }

  private:
    const EntryRules& rules_;
    EntrySteps& steps_;
    RunFindings& findings_;
    std::string decoded_;  // reused from track to track
};

// The side copy's step: each line of an M3U input in ISO-8859-1, its entries as they are
// written for the target.
class SideCopy {
  public:
    SideCopy(LineWriter& file, const EntryRules& rules, RunObserver& observer,
             RunFindings& findings)
        : file_(file),
          rules_(rules),
          observer_(observer),
          findings_(findings),
          copyEntries_(observer.WantsCopyEntries()) {}

    void Comment(const InputLine& input, bool known, std::uint64_t lineNumber) {
        ReleaseGrown(target_);
        const WrittenText comment = CommentForTarget(input, rules_, target_);
        // The copy asks only what encoding the comment is in.
        const bool ascii =
            (known && comment.Unchanged) || AsciiPrefixLength(comment.Text) == comment.Text.size();
        const TextScan scan{.Ascii = ascii, .Utf8 = ascii || IsValidUtf8(comment.Text)};
        if (WriteLatin1Line(file_, comment.Text, scan, work_))
            findings_.Note(FindingKind::LossyCopyLines, lineNumber, input.AsWritten);
    }
    void Entry(const InputLine& input, const EntrySteps::Written& written,
               std::uint64_t lineNumber) {
        const bool lost = WriteLatin1Line(file_, written.Entry.Text, written.Scan, work_);
        if (lost) findings_.Note(FindingKind::LossyCopyLines, lineNumber, input.AsWritten);
        if (copyEntries_)
            observer_.CopyEntryFound(EntryAsRead(written.Entry.Text, written.Scan, lost),
                                     input.Url);
    }

  private:
    // A copy's entry as a player reads it back: the text in UTF-8, with the "?" of what
    // ISO-8859-1 could not hold.
    std::string_view EntryAsRead(std::string_view text, const TextScan& scan, bool lost) {
        if (!lost) return AsUtf8(text, scan, read_);
        read_ = Latin1ToUtf8(Utf8ToLatin1(AsUtf8(text, scan, read_)));
        return read_;
    }

    LineWriter& file_;
    const EntryRules& rules_;
    RunObserver& observer_;
    RunFindings& findings_;
    const bool copyEntries_;
    std::string target_, work_, read_;  // reused from line to line
};

// The lines of an M3U input to the entry steps and, where one is wanted, the side copy.
class M3uSteps {
  public:
    M3uSteps(EntrySteps& steps, SideCopy* copy) : steps_(steps), copy_(copy) {}

    void Comment(const InputLine& input, bool known, std::uint64_t lineNumber) {
        if (copy_) copy_->Comment(input, known, lineNumber);
    }
    [[gnu::always_inline]] void Entry(const InputLine& input, const std::optional<TextScan>& known,
                                      std::uint64_t lineNumber, const TrackInfo& info) {
        const EntrySteps::Written written = steps_.Prepare(input, known);
        if (copy_) copy_->Entry(input, written, lineNumber);
        steps_.Finish(input, written, KnownLine(lineNumber), info);
    }

  private:
    EntrySteps& steps_;
    SideCopy* copy_;
};

// The input, read by its format's reader into the entry steps; an M3U input's lines go to the
// side copy too, which is opened first. The fault when it is not a playlist of its format.
std::optional<DocumentFault> ReadInput(const RunParameters& parameters, const EntryRules& rules,
                                       RunFiles files, EntrySteps& steps, RunFindings& findings,
                                       RunObserver& observer, const FileAccess& access) {
    // What the output cannot hold is not looked for.
    const bool wantInfo = FactsOf(parameters.OutputFormat).HoldsTrackInfo;
    if (const std::unique_ptr<PlaylistReader> reader =
            MakePlaylistReader(parameters.InputFormat, {.Calls = *access.Calls,
                                                        .BlockSize = access.BlockSize,
                                                        .Path = parameters.InputPath,
                                                        .WantInfo = wantInfo})) {
        TrackSteps tracks(rules, steps, findings);
        return reader->Read(files.input, tracks, findings);
    }
    steps.Begin();
    std::optional<SideCopy> copy;
    if (parameters.WantSideCopy) {
        std::string sideCopyPath = SideCopyPath(parameters.OutputPath);
        observer.SideCopyNamed(sideCopyPath);
        files.sideCopy.OpenForWriting(sideCopyPath, parameters.MayReplaceSideCopy);
        if (files.input.Failure()) files.sideCopy.Discard();
        copy.emplace(files.sideCopy, rules, observer, findings);
    }
    M3uSteps lines(steps, copy ? &*copy : nullptr);
    return ReadM3u(files.input, rules, wantInfo, lines, findings);
}

// The outputs replace their targets together: both are written, synced and, for one written
// in place, given its space first, and only then put in their places.
void CommitTogether(LineWriter& sideCopy, LineWriter& document) {
    for (LineWriter* output : {&sideCopy, &document})
        if (!output->Prepare()) return;
    // Nothing cuts the commits apart, and a signal told before them (one that the front end acts
    // on once the run returns) stops them all. An output that replaces nothing comes first: it
    // can be taken back. Then a copy into a target written in place, the one that may still fail
    // on a good disk and cannot be undone; then a rename over an existing file. A failure takes
    // back what went before it where it can. What is left: a rename over an existing file
    // refused after one in place or another such rename, or, of two written in place, a disk
    // error in the second copy.
    EndingSignalsHeld held;
    std::vector<LineWriter*> order{&sideCopy, &document};
    auto rank = [](const LineWriter* output) {
        return !output->TargetExisted() ? 0 : output->WrittenInPlace() ? 1 : 2;
    };
    std::stable_sort(
        order.begin(), order.end(),
        [&](const LineWriter* one, const LineWriter* other) { return rank(one) < rank(other); });
    for (std::size_t at = 0; at < order.size() && !EndingSignalNoted(); ++at) {
        order[at]->Commit();
        if (order[at]->Committed() || !order[at]->Failure()) continue;
        for (std::size_t before = 0; before < at; ++before) order[before]->Withdraw();
        break;
    }
}

void Convert(const RunParameters& parameters, RunObserver& observer, RunFiles files,
             RunFindings& findings, std::optional<FileFailure>& fault, const FileAccess& access) {
    // A format that is only read has no writer: refused before any file is opened.
    const std::optional<WrittenFormat> outputFormat = WrittenFormat::Of(parameters.OutputFormat);
    if (!outputFormat) {
        fault = FileFailure{.Path = parameters.OutputPath,
                            .Operation = FileOperation::Create,
                            .Error = ENOTSUP,
                            .Writing = true};
        return;
    }
    files.input.OpenForReading(parameters.InputPath);
    // An XML document declares its own encoding, a byte-order mark among the ways.
    if (!IsXml(parameters.InputFormat)) files.input.HonourByteOrderMark();
    files.document.OpenForWriting(parameters.OutputPath, parameters.MayReplaceDocument);
    // An input that cannot be opened replaces nothing: what follows is dropped.
    if (files.input.Failure()) files.document.Discard();
    const EntryRules rules = EntryRulesOf(parameters, *access.Calls);
    const std::unique_ptr<PlaylistWriter> writer =
        MakePlaylistWriter(*outputFormat, files.document, parameters.InputFormat);
    EntrySteps steps(parameters, rules, observer, *writer, findings, *access.Calls);
    const std::optional<DocumentFault> notPlaylist =
        ReadInput(parameters, rules, files, steps, findings, observer, access);
    if (notPlaylist) {
        fault = FileFailure{.Path = parameters.InputPath,
                            .Operation = FileOperation::Read,
                            .Kind = FailureKind::NotAPlaylist,
                            .Line = notPlaylist->Line,
                            .Column = notPlaylist->Column,
                            .Fault = notPlaylist->Code,
                            .FaultNames = notPlaylist->Names};
    }
    steps.End();
    if (std::optional<LineReader::EarlyEnd> end = files.input.EndedEarly()) {
        findings.Set(FindingKind::EndOfText, end->BytesAfter, end->Line);
    }
    findings.Set(FindingKind::StrayCarriageReturns, files.input.StrayCarriageReturnLines(),
                 files.input.FirstStrayCarriageReturnLine());

    // An input that was not read whole, or changed meanwhile, or not a playlist, replaces
    // nothing.
    files.input.CheckUnchanged();
    if (!files.input.Failure() && !fault) CommitTogether(files.sideCopy, files.document);
    for (LineWriter* output : {&files.sideCopy, &files.document}) output->Discard();
    files.input.CloseFile();
}

RunOutput Outcome(OutputRole role, const LineWriter& output, std::string path) {
    return {.Role = role,
            .Path = std::move(path),
            .Written = output.Committed(),
            .InPlace = output.WrittenInPlace(),
            .Existed = output.TargetExisted(),
            .Changed = output.TargetChanged(),
            .NewBytes = static_cast<std::uint64_t>(output.NewBytesKept()),
            .OldBytes = static_cast<std::uint64_t>(output.OldBytesKept())};
}

}  // namespace

RunResult ConversionRun(const RunParameters& parameters, RunObserver& observer,
                        const FileAccess& access) {
    LineReader input(*access.Calls, access.BlockSize);
    LineWriter document(*access.Calls, access.BlockSize, access.Sync);
    LineWriter sideCopy(*access.Calls, access.BlockSize, access.Sync);
    std::optional<FileFailure> unexpected, notPlaylist;
    RunFindings findings;
    try {
        Convert(parameters, observer, {input, document, sideCopy}, findings, notPlaylist, access);
    } catch (const std::exception& failure) {
        // Memory that ran out for the line read (or a string that could not grow) is the
        // input's failure; so is any other standard exception that escapes.
        const bool memory = dynamic_cast<const std::bad_alloc*>(&failure) ||
                            dynamic_cast<const std::length_error*>(&failure);
        unexpected = FileFailure{.Path = parameters.InputPath,
                                 .Operation = FileOperation::Read,
                                 .Kind = FailureKind::System,
                                 .Error = memory ? ENOMEM : EIO};
    }
    if (unexpected) {
        // Nothing of a run that could not finish replaces anything.
        sideCopy.Discard();
        document.Discard();
        input.CloseFile();
    }

    RunResult result;
    result.Outputs.push_back(Outcome(OutputRole::Document, document, parameters.OutputPath));
    if (parameters.WantSideCopy)
        result.Outputs.push_back(
            Outcome(OutputRole::SideCopy, sideCopy, SideCopyPath(parameters.OutputPath)));
    if (input.Failure())
        result.Failures.push_back(*input.Failure());
    else if (unexpected)
        result.Failures.push_back(*unexpected);
    else if (notPlaylist)
        result.Failures.push_back(*notPlaylist);
    if (document.Failure()) result.Failures.push_back(*document.Failure());
    if (sideCopy.Failure()) result.Failures.push_back(*sideCopy.Failure());
    result.Findings = std::move(findings);
    return result;
}

}  // namespace tamvero
