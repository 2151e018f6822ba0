#include "printing_observer.h"

#include "failure_text.h"

namespace tamvero {

namespace {

std::string Counted(std::uint64_t count, const char* one, const char* more) {
    return std::to_string(count) + " " + (count == 1 ? one : more);
}

}  // namespace

void PrintingObserver::SideCopyNamed(const std::string& path) {
    if (!quiet_) output_.Say("Writing: " + ShownName(path));
}

void PrintingObserver::EntryFound(std::string_view entry, bool url) {
    if (check_) check_->Check(entry, url);
}

void PrintingObserver::FileFailed(const FileFailure& failure) {
    failed_ = true;
    Complain(ShownName(failure.Path) + ": cannot " + OperationName(failure.Operation) + ": " +
             FailureReason(failure));
}

void PrintingObserver::OutputNotWritten(const UnwrittenOutput& output) {
    failed_ = true;
    Complain(ShownName(output.Path) + " " + UnwrittenText(output));
    if (output.Path == run_.OutputPath)
        documentWritten_ = false;
    else
        sideCopyWritten_ = false;
}

void PrintingObserver::WrittenInPlace(const std::string& path) {
    Warn(path, "written in place: its folder does not accept new files");
}

void PrintingObserver::Findings(const RunFindings& findings) {
    const std::string& input = run_.InputPath;
    if (findings.UnprefixedEntries > 0)
        Warn(input, Counted(findings.UnprefixedEntries,
                            "entry does not begin with the prefix and keeps its path",
                            "entries do not begin with the prefix and keep their path") +
                        " (first on line " + std::to_string(findings.FirstUnprefixedLine) + ")");
    // Only of a copy that was written.
    if (findings.LossyLines > 0 && run_.WantSideCopy && sideCopyWritten_)
        Warn(input, Counted(findings.LossyLines, "line", "lines") +
                        " of the ISO-8859-1 copy lost characters it cannot hold, written "
                        "as \"?\" (first on line " +
                        std::to_string(findings.FirstLossyLine) + ")");
    if (findings.EndOfTextLine > 0)
        Warn(input, "the text ends at byte 26 on line " + std::to_string(findings.EndOfTextLine) +
                        "; the " + Counted(findings.BytesIgnored, "byte", "bytes") +
                        " after it were ignored");
    if (findings.CarriageReturnsOnly)
        Warn(input,
             "the file ends its lines with carriage returns alone (a classic Mac file); "
             "its lines ran together");
    if (findings.StrayCarriageReturns > 0)
        Warn(input, Counted(findings.StrayCarriageReturns, "line holds", "lines hold") +
                        " a carriage return that does not end it, which was dropped (first on "
                        "line " +
                        std::to_string(findings.FirstStrayCarriageReturnLine) + ")");
    if (findings.FileUris > 0)
        Warn(input, Counted(findings.FileUris, "entry is a file: URI", "entries are file: URIs") +
                        ", kept as written; --decode-uris reads them as paths");
    if (findings.DecodedUris > 0)
        Warn(input, Counted(findings.DecodedUris, "file: URI was read as the path it names",
                            "file: URIs were read as the paths they name"));
    if (findings.SeparatorFirst > 0)
        Warn(input, Counted(findings.SeparatorFirst, "entry now begins", "entries now begin") +
                        " with a separator: the prefix has no final separator (first on line " +
                        std::to_string(findings.FirstSeparatorFirstLine) + ")");
    if (findings.RelativeElsewhere > 0)
        Warn(input, Counted(findings.RelativeElsewhere, "relative entry names its file",
                            "relative entries name their files") +
                        " from the playlist's folder, but the WPL playlist is in another; "
                        "--rebase rewrites them for its folder");
    if (findings.BlankEntries > 0)
        Warn(input, Counted(findings.BlankEntries, "entry is", "entries are") +
                        " only spaces or tabs (first on line " +
                        std::to_string(findings.FirstBlankEntryLine) + ")");
    if (findings.DuplicateEntries > 0)
        Warn(input, Counted(findings.DuplicateEntries, "entry repeats", "entries repeat") +
                        " an earlier one, kept as players keep them (first on line " +
                        std::to_string(findings.FirstDuplicateLine) + ")");
    if (findings.LooksLikeUtf16)
        Warn(input,
             "the file has no byte-order mark but reads like UTF-16 (a NUL in every other "
             "byte); save it as UTF-8, or as UTF-16 with its mark");
}

}  // namespace tamvero
