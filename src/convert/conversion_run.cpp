#include "conversion_run.h"

#include <cerrno>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>

#include "line_reader.h"
#include "line_writer.h"
#include "playlist_names.h"
#include "text_encoding.h"
#include "text_transforms.h"

namespace tamvero {

namespace {

constexpr std::string_view kHeader = "<?wpl version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kTitleStart = "<smil><head><title>";
constexpr std::string_view kTitleEnd = "</title></head><body><seq>";
constexpr std::string_view kEntryStart = "<media src=\"";
constexpr std::string_view kEntryEnd = "\"/>";
constexpr std::string_view kFooter = "</seq></body></smil>";

// Text not in UTF-8 is taken a piece at a time, so that even the longest line costs only a
// piece's worth of memory.
constexpr std::size_t kPiece = 64 * 1024;

// Writes text into the document's current line: bytes that are not UTF-8 are taken as the
// Windows code page such playlists were saved in, and the text is escaped and made fit for
// XML. The common text, with nothing to rewrite, goes to the document as one piece.
void WriteDocumentText(LineWriter& document, std::string_view text, const TextScan& scan,
                       std::string& work) {
    auto append = [&](std::string_view piece) { document.Append(piece); };
    if (scan.Plain) {
        document.Append(text);
        return;
    }
    if (scan.Utf8) {
        AppendDocumentText(text, true, append);
        return;
    }
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
        work = Windows1252ToUtf8(text.substr(at, kPiece));
        AppendDocumentText(work, true, append);
    }
}

void MediaEntry(LineWriter& document, std::string_view entry, const TextScan& scan,
                std::string& work) {
    document.Append(kEntryStart);
    WriteDocumentText(document, entry, scan, work);
    document.Append(kEntryEnd);
    document.EndLine();
}

// A buffer that grew for one very long line gives its memory back.
void Release(std::string& buffer) {
    constexpr std::size_t kKeep = 1 << 20;
    if (buffer.capacity() > kKeep) std::string().swap(buffer);
}

// One line of the input, sorted: its text with the prefix removed where the line began with
// it, and whether it names a file.
struct InputLine {
    std::string_view Text;
    bool PrefixRemoved = false;
    bool Entry = false;  // not empty and no comment: a media entry
};

InputLine ClassifyLine(std::string_view line, std::string_view prefix) {
    InputLine classified{.Text = line};
    if (!prefix.empty() && line.substr(0, prefix.size()) == prefix) {
        classified.Text.remove_prefix(prefix.size());
        classified.PrefixRemoved = true;
    }
    // An empty line names no file: it is passed over like a comment.
    classified.Entry = !classified.Text.empty() && classified.Text.front() != '#';
    return classified;
}

// A line's text as it is written out, and whether it is the line's own text unchanged.
struct WrittenText {
    std::string_view Text;
    bool Unchanged = true;
};

// An entry as the target machine wants it: the new prefix where the old one was removed, and
// its folder separator.
WrittenText EntryForTarget(const InputLine& line, const RunParameters& parameters,
                           std::string& work) {
    const bool replace = line.PrefixRemoved && !parameters.NewPrefix.empty();
    const bool separate =
        parameters.Separator != '/' && line.Text.find('/') != std::string_view::npos;
    if (!replace && !separate) return {.Text = line.Text};
    work.clear();
    if (replace) work = parameters.NewPrefix;
    work.append(line.Text);
    if (parameters.Separator != '/') {
        // The new prefix too: it is written for the same machine.
        for (char& c : work)
            if (c == '/') c = parameters.Separator;
    }
    return {.Text = work, .Unchanged = false};
}

// A comment (or an empty line) as the side copy writes it: it keeps its "/".
WrittenText CommentForTarget(const InputLine& line, const RunParameters& parameters,
                             std::string& work) {
    if (!line.PrefixRemoved || parameters.NewPrefix.empty()) return {.Text = line.Text};
    work.assign(parameters.NewPrefix).append(line.Text);
    return {.Text = work, .Unchanged = false};
}

void Note(std::uint64_t& count, std::uint64_t& first, std::uint64_t line) {
    if (count++ == 0) first = line;
}

struct RunFiles {
    LineReader& input;
    LineWriter& document;
    LineWriter& sideCopy;
};

void WriteHeader(LineWriter& document, std::string_view outputPath) {
    document.WriteLine(kHeader);
    document.Append(kTitleStart);
    std::string title(DocumentTitle(outputPath));
    if (!IsValidUtf8(title)) title = Windows1252ToUtf8(title);
    AppendDocumentText(title, true, [&](std::string_view piece) { document.Append(piece); });
    document.Append(kTitleEnd);
    document.EndLine();
}

// The side copy's line in ISO-8859-1; true when it lost characters that ISO-8859-1 lacks.
bool WriteSideCopyLine(LineWriter& sideCopy, std::string_view text, bool ascii) {
    if (ascii) {
        // ASCII is the same in ISO-8859-1: written as it is.
        sideCopy.WriteLine(text);
        return false;
    }
    const bool lost = AppendLatin1(text, [&](std::string_view piece) { sideCopy.Append(piece); });
    sideCopy.EndLine();
    return lost;
}

void Convert(const RunParameters& parameters, RunObserver& observer, RunFiles files,
             RunFindings& findings) {
    files.input.OpenForReading(parameters.InputPath);
    files.input.HonourByteOrderMark();
    files.document.OpenForWriting(parameters.OutputPath);
    // An input that cannot be opened replaces nothing: what follows is dropped.
    if (files.input.Failure()) files.document.Discard();
    WriteHeader(files.document, parameters.OutputPath);
    if (parameters.WantSideCopy) {
        std::string sideCopyPath = SideCopyPath(parameters.OutputPath);
        observer.SideCopyNamed(sideCopyPath);
        files.sideCopy.OpenForWriting(sideCopyPath);
        if (files.input.Failure()) files.sideCopy.Discard();
    }

    std::int32_t count = 0;
    // Reused from line to line: the run allocates nothing per line once they have grown.
    std::string line, target, work;
    while (!files.input.AtEnd()) {
        Release(line);
        Release(target);
        std::optional<TextScan> known;
        const InputLine input =
            ClassifyLine(files.input.ReadFullLineView(line, known), parameters.Prefix);
        const std::uint64_t lineNumber = files.input.LinesRead();
        if (!input.Entry) {
            if (!parameters.WantSideCopy) continue;
            const WrittenText comment = CommentForTarget(input, parameters, target);
            const bool ascii = (known && comment.Unchanged) ||
                               AsciiPrefixLength(comment.Text) == comment.Text.size();
            if (WriteSideCopyLine(files.sideCopy, comment.Text, ascii))
                Note(findings.LossyLines, findings.FirstLossyLine, lineNumber);
            continue;
        }
        const WrittenText entry = EntryForTarget(input, parameters, target);
        // An ASCII line stays ASCII, and plain stays plain, once its prefix is cut; text changed
        // for the target is looked at afresh.
        const TextScan scan = known && entry.Unchanged ? *known : ScanText(entry.Text);
        if (parameters.WantSideCopy && WriteSideCopyLine(files.sideCopy, entry.Text, scan.Ascii))
            Note(findings.LossyLines, findings.FirstLossyLine, lineNumber);
        if (!parameters.Prefix.empty() && !input.PrefixRemoved)
            Note(findings.UnprefixedEntries, findings.FirstUnprefixedLine, lineNumber);
        observer.EntryFound(input.Text);
        MediaEntry(files.document, entry.Text, scan, work);
        // Saturate rather than overflow on a playlist of more than 2^31 - 1 entries.
        if (count < std::numeric_limits<std::int32_t>::max()) ++count;
        observer.TrackConverted(count);
    }
    files.document.WriteLine(kFooter);
    if (std::optional<LineReader::EarlyEnd> end = files.input.EndedEarly()) {
        findings.EndOfTextLine = end->Line;
        findings.BytesIgnored = end->BytesAfter;
    }
    findings.CarriageReturnsOnly = files.input.CarriageReturnsOnly();

    // An input that was not read whole, or changed meanwhile, replaces nothing; each output
    // commits for itself.
    files.input.CheckUnchanged();
    const bool readWhole = !files.input.Failure();
    for (LineWriter* output : {&files.sideCopy, &files.document}) {
        if (readWhole)
            output->CloseFile();
        else
            output->Discard();
    }
    files.input.CloseFile();
}

void ReportUnwritten(const LineWriter& output, const std::string& path, RunObserver& observer) {
    if (!output.Committed())
        observer.OutputNotWritten({path, output.TargetExisted(), output.TargetChanged()});
}

void ReportInPlace(const LineWriter& output, const std::string& path, RunObserver& observer) {
    if (output.Committed() && output.WrittenInPlace()) observer.WrittenInPlace(path);
}

}  // namespace

void ConversionRun(const RunParameters& parameters, RunObserver& observer,
                   const FileAccess& access) {
    LineReader input(*access.Calls, access.BlockSize);
    LineWriter document(*access.Calls, access.BlockSize, access.Sync);
    LineWriter sideCopy(*access.Calls, access.BlockSize, access.Sync);
    std::optional<FileFailure> unexpected;
    RunFindings findings;
    try {
        Convert(parameters, observer, {input, document, sideCopy}, findings);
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

    if (input.Failure())
        observer.FileFailed(*input.Failure());
    else if (unexpected)
        observer.FileFailed(*unexpected);
    if (document.Failure()) observer.FileFailed(*document.Failure());
    if (sideCopy.Failure()) observer.FileFailed(*sideCopy.Failure());
    ReportUnwritten(document, parameters.OutputPath, observer);
    if (parameters.WantSideCopy)
        ReportUnwritten(sideCopy, SideCopyPath(parameters.OutputPath), observer);
    ReportInPlace(document, parameters.OutputPath, observer);
    if (parameters.WantSideCopy)
        ReportInPlace(sideCopy, SideCopyPath(parameters.OutputPath), observer);
    observer.Findings(findings);
}

}  // namespace tamvero
