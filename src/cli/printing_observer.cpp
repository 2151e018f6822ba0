#include "cli/printing_observer.h"

#include "cli/failure_text.h"
#include "cli/finding_words.h"

namespace tamvero {

void PrintingObserver::SideCopyNamed(const std::string& path) {
    if (!quiet_) output_.Say("Writing: " + ShownName(path));
}

void PrintingObserver::EntryFound(std::string_view entry, bool url) {
    if (check_) check_->Check(entry, url);
}

void PrintingObserver::CopyEntryFound(std::string_view entry, bool url) {
    if (copyCheck_) copyCheck_->Check(entry, url);
}

void PrintResult(const RunResult& result, const RunParameters& run) {
    for (const FileFailure& failure : result.Failures) {
        // Where a document is not a playlist says it all: "x.wpl: line 12, column 3: mismatched
        // tag".
        if (failure.Kind == FailureKind::NotAPlaylist)
            Complain(ShownName(failure.Path) + ": " + FailureReason(failure));
        else
            Complain(ShownName(failure.Path) + ": cannot " + OperationName(failure.Operation) +
                     ": " + FailureReason(failure));
    }
    for (const RunOutput& output : result.Outputs)
        if (!output.Written) Complain(ShownName(output.Path) + " " + UnwrittenText(output));
    for (const RunOutput& output : result.Outputs)
        if (output.Written && output.InPlace) Warn(output.Path, kWrittenInPlaceText);
    // What was found of a document that was not written would tell of nothing there.
    if (!result.Document().Written) return;
    for (const std::string& sentence : FindingSentences(result.Findings, result.SideCopyWritten(),
                                                        run.OutputFormat == PlaylistFormat::Wpl))
        Warn(run.InputPath, sentence);
}

}  // namespace tamvero
