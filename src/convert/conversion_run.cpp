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
    if (scan.plain) {
        document.Append(text);
        return;
    }
    if (scan.utf8) {
        AppendDocumentText(text, true, append);
        return;
    }
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
        work = Windows1252ToUtf8(text.substr(at, kPiece));
        AppendDocumentText(work, true, append);
    }
    // A buffer that grew for one long text gives its memory back.
    if (work.capacity() > 4 * kPiece) std::string().swap(work);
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

// True, with the prefix removed from `line`, when the line begins with it.
bool RemovePrefix(std::string_view& line, std::string_view prefix) {
    if (prefix.empty() || line.substr(0, prefix.size()) != prefix) return false;
    line.remove_prefix(prefix.size());
    return true;
}

// The text as the target machine wants it: the new prefix where the old one was removed, and
// its folder separator. Gives `text` itself when nothing changes.
std::string_view ForTarget(std::string_view text, bool prefixRemoved,
                           const RunParameters& parameters, std::string& work) {
    const bool replace = prefixRemoved && !parameters.NewPrefix.empty();
    const bool separate = parameters.Separator != '/' && text.find('/') != std::string_view::npos;
    if (!replace && !separate) return text;
    work.clear();
    if (replace) work = parameters.NewPrefix;
    work.append(text);
    if (parameters.Separator != '/') {
        // The new prefix too: it is written for the same machine.
        for (char& c : work)
            if (c == '/') c = parameters.Separator;
    }
    return work;
}

// The side copy's line: like an entry for the target machine, but a comment keeps its "/".
std::string_view SideCopyText(std::string_view text, bool entry, bool prefixRemoved,
                              const RunParameters& parameters, std::string& work) {
    if (entry) return ForTarget(text, prefixRemoved, parameters, work);
    if (!prefixRemoved || parameters.NewPrefix.empty()) return text;
    work.assign(parameters.NewPrefix).append(text);
    return work;
}

void Note(std::uint64_t& count, std::uint64_t& first, std::uint64_t line) {
    if (count++ == 0) first = line;
}

struct RunFiles {
    LineReader& input;
    LineWriter& document;
    LineWriter& sideCopy;
};

void Convert(const RunParameters& parameters, RunObserver& observer, RunFiles files,
             RunFindings& findings) {
    files.input.OpenForReading(parameters.InputPath);
    files.input.HonourByteOrderMark();
    files.document.OpenForWriting(parameters.OutputPath);
    // An input that cannot be opened replaces nothing: what follows is dropped.
    if (files.input.Failure()) files.document.Discard();

    std::string work;
    files.document.WriteLine(kHeader);
    files.document.Append(kTitleStart);
    std::string title(DocumentTitle(parameters.OutputPath));
    if (!IsValidUtf8(title)) title = Windows1252ToUtf8(title);
    EscapeAmpersands(title);
    AppendDocumentText(title, false, [&](std::string_view piece) { files.document.Append(piece); });
    files.document.Append(kTitleEnd);
    files.document.EndLine();

    if (parameters.WantSideCopy) {
        std::string sideCopyPath = SideCopyPath(parameters.OutputPath);
        observer.SideCopyNamed(sideCopyPath);
        files.sideCopy.OpenForWriting(sideCopyPath);
        if (files.input.Failure()) files.sideCopy.Discard();
    }

    std::int32_t count = 0;
    // Reused from line to line: the run allocates nothing per line once they have grown.
    std::string line, target;
    while (!files.input.AtEnd()) {
        Release(line);
        LineReader::LineTraits traits;
        std::string_view text = files.input.ReadFullLineView(line, traits);
        const bool prefixRemoved = RemovePrefix(text, parameters.Prefix);
        // An empty line names no file: it is passed over like a comment.
        const bool entry = !text.empty() && text.front() != '#';
        const std::string_view forTarget =
            entry ? ForTarget(text, prefixRemoved, parameters, target) : std::string_view();
        // An ASCII line stays ASCII after its prefix is cut; text changed for the target is
        // looked at afresh.
        auto knownAscii = [&](std::string_view written) {
            return traits.ascii && written.data() == text.data();
        };
        const TextScan scan = !entry                  ? TextScan{}
                              : knownAscii(forTarget) ? TextScan{true, true, traits.plain}
                                                      : ScanText(forTarget);
        if (parameters.WantSideCopy) {
            const std::string_view copied =
                entry ? forTarget : SideCopyText(text, false, prefixRemoved, parameters, target);
            const bool ascii =
                entry ? scan.ascii
                      : knownAscii(copied) || AsciiPrefixLength(copied) == copied.size();
            if (ascii) {
                // ASCII is the same in ISO-8859-1: written as it is.
                files.sideCopy.WriteLine(copied);
            } else {
                const bool lost = AppendLatin1(
                    copied, [&](std::string_view piece) { files.sideCopy.Append(piece); });
                if (lost)
                    Note(findings.lossyLines, findings.firstLossyLine, files.input.LinesRead());
                files.sideCopy.EndLine();
            }
        }
        if (!entry) continue;
        if (!parameters.Prefix.empty() && !prefixRemoved)
            Note(findings.unprefixedEntries, findings.firstUnprefixedLine, files.input.LinesRead());
        observer.EntryFound(text);
        MediaEntry(files.document, forTarget, scan, work);
        // Saturate rather than overflow on a playlist of more than 2^31 - 1 entries.
        if (count < std::numeric_limits<std::int32_t>::max()) ++count;
        observer.TrackConverted(count);
    }
    files.document.WriteLine(kFooter);
    if (std::optional<LineReader::EarlyEnd> end = files.input.EndedEarly()) {
        findings.endOfTextLine = end->line;
        findings.bytesIgnored = end->bytesAfter;
    }
    findings.carriageReturnsOnly = files.input.CarriageReturnsOnly();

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
    LineReader input(*access.calls, access.blockSize);
    LineWriter document(*access.calls, access.blockSize, access.sync);
    LineWriter sideCopy(*access.calls, access.blockSize, access.sync);
    std::optional<FileFailure> unexpected;
    RunFindings findings;
    try {
        Convert(parameters, observer, {input, document, sideCopy}, findings);
    } catch (const std::exception& failure) {
        // Memory that ran out for the line read (or a string that could not grow) is the
        // input's failure; so is anything else that escapes.
        const bool memory = dynamic_cast<const std::bad_alloc*>(&failure) ||
                            dynamic_cast<const std::length_error*>(&failure);
        unexpected = FileFailure{parameters.InputPath,
                                 FileOperation::Read,
                                 FailureKind::System,
                                 memory ? ENOMEM : EIO,
                                 0,
                                 false};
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
