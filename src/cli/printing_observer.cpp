#include "cli/printing_observer.h"

#include "cli/failure_text.h"
#include "convert/findings/finding_texts.h"

namespace tamvero {

void PrintingObserver::SideCopyNamed(const std::string& path) {
    if (!quiet_) output_.Say("Writing: " + ShownName(path));
}

void PrintingObserver::EntryFound(std::string_view entry, bool url) {
    if (check_) check_->Check(entry, url);
}

void PrintingObserver::FileFailed(const FileFailure& failure) {
    failed_ = true;
    // Where a document is not a playlist says it all: "x.wpl: line 12, column 3: mismatched tag".
    if (failure.Kind == FailureKind::NotAPlaylist) {
        Complain(ShownName(failure.Path) + ": " + FailureReason(failure));
        return;
    }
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

void PrintingObserver::WrittenInPlace(const std::string& path) { Warn(path, kWrittenInPlaceText); }

void PrintingObserver::Findings(const RunFindings& findings) {
    // What was found of a document that was not written would tell of nothing there.
    if (!documentWritten_) return;
    for (const FindingText& finding : FindingTexts(findings, run_.WantSideCopy && sideCopyWritten_,
                                                   run_.OutputFormat == PlaylistFormat::Wpl))
        Warn(run_.InputPath, Worded(finding));
}

}  // namespace tamvero
