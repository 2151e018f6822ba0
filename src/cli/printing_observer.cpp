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

void PrintingObserver::EntryFound(std::string_view entry) {
    if (check_) check_->Check(entry);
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
}

}  // namespace tamvero
