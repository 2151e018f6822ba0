#include "cli/converter.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <variant>

#include "cli/command_line.h"
#include "cli/consent.h"
#include "cli/failure_text.h"
#include "cli/messages.h"
#include "cli/printing_observer.h"
#include "cli/run_plan.h"
#include "cli/track_check.h"
#include "convert/entries/library_index.h"
#include "convert/entries/playlist_names.h"
#include "convert/files/block_size.h"
#include "convert/files/file_failure.h"
#include "convert/run/conversion_run.h"
#include "convert/text/text_transforms.h"

namespace tamvero {

namespace {

// Converts one run; gives its exit status.
int Convert(const RunParameters& run, const ConverterOptions& options, StandardOutput& out) {
    if (!options.quiet) {
        out.Say("Reading: " + ShownName(run.InputPath));
        out.Say("Writing: " + ShownName(run.OutputPath));
    }
    // Each output is checked as a player reads it: the document, and the side copy too.
    std::optional<TrackCheck> tracks, copyTracks;
    if (options.check) {
        tracks.emplace(run.OutputPath, run.Separator == '\\');
        if (run.WantSideCopy)
            copyTracks.emplace(SideCopyPath(run.OutputPath), run.Separator == '\\');
    }
    PrintingObserver observer(out, options.quiet, tracks ? &*tracks : nullptr,
                              copyTracks ? &*copyTracks : nullptr);
    const RunResult result = ConversionRun(
        run, observer,
        {.Calls = &SystemFileCalls(), .BlockSize = kLargeBlockSize, .Sync = !options.noSync});
    PrintResult(result, run);
    const bool documentWritten = result.Document().Written;
    if (documentWritten && !options.quiet)
        out.Say("Tracks converted: " + CountText(observer.Count()));
    const bool copyChecked = copyTracks && result.SideCopyWritten();
    const bool missing = (tracks && documentWritten && tracks->Missing() > 0) ||
                         (copyChecked && copyTracks->Missing() > 0);
    if (tracks && documentWritten) tracks->Report(run.OutputPath);
    if (copyChecked) copyTracks->Report(SideCopyPath(run.OutputPath));
    // A failure wins over tracks not found.
    if (!result.Succeeded()) return kFileFailed;
    return missing ? kTracksMissing : kConverted;
}

// The option that takes a relative name from the working folder, by its name alone, and that
// name; none where every name it takes is absolute.
std::optional<std::string> NeedsWorkingFolder(const ConverterOptions& options,
                                              const std::vector<RunParameters>& runs) {
    for (const std::string& folder : options.relink)
        if (!folder.starts_with('/')) return "--relink " + Quoted(folder);
    const char* option = options.run.Rebase                         ? "--rebase"
                         : options.run.Paths == PathStyle::Relative ? "--relative"
                         : options.run.Paths == PathStyle::Absolute ? "--absolute"
                                                                    : nullptr;
    if (!option) return std::nullopt;
    for (const RunParameters& run : runs)
        for (const std::string* path : {&run.InputPath, &run.OutputPath})
            if (!path->starts_with('/')) return std::string(option) + " with " + Quoted(*path);
    return std::nullopt;
}

// The folders of --relink, read once for the whole batch; none, said, where one cannot be read.
std::optional<LibraryIndex> ReadLibrary(const ConverterOptions& options,
                                        const std::string& workingFolder, StandardOutput& out) {
    std::vector<std::string> folders;
    for (const std::string& folder : options.relink)
        folders.push_back(folder.starts_with('/') ? folder : workingFolder + folder);
    std::optional<FileFailure> failure;
    LibraryIndex library = LibraryIndex::Read(folders, failure);
    if (failure) {
        // Named as it was given.
        const auto given = std::find(folders.begin(), folders.end(), failure->Path);
        failure->Path = options.relink[static_cast<std::size_t>(given - folders.begin())];
        Complain(Quoted(failure->Path) + ": cannot open: " + FailureReason(*failure));
        return std::nullopt;
    }
    // Each folder below them that could not be read, once for the batch, whole.
    for (const FileFailure& skipped : library.Skipped())
        Warn(skipped.Path, std::string("cannot ") + OperationName(skipped.Operation) + ": " +
                               FailureReason(skipped) + "; passed over in the library");
    if (!options.quiet)
        out.Say("Library: " + std::to_string(library.Files()) +
                (library.Files() == 1 ? " file" : " files"));
    return library;
}

}  // namespace

int RunConverter(int argc, char** argv) {
    ConverterOptions options;
    if (std::optional<int> status = ParseCommandLine(argc, argv, options)) return *status;
    auto plan = PlanRuns(options);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&plan)) {
        Complain(RefusalText(*refusal));
        return kUsageError;
    }
    auto& runs = std::get<std::vector<RunParameters>>(plan);
    // Named once, for every run; an option that takes names from it cannot go without it.
    std::string workingFolder;
    if (SystemFileCalls().WorkingFolder(workingFolder) != 0) {
        const int error = errno;
        workingFolder.clear();
        if (const std::optional<std::string> option = NeedsWorkingFolder(options, runs)) {
            Complain("the working folder cannot be named: " + SystemReason(error) + "; " + *option +
                     " takes its names from it");
            return kUsageError;
        }
    }
    for (RunParameters& run : runs) run.WorkingFolder = workingFolder;
    StandardOutput out;
    std::optional<LibraryIndex> library;
    if (!options.relink.empty()) {
        library = ReadLibrary(options, workingFolder, out);
        if (!library) return kUsageError;
        for (RunParameters& run : runs) run.Library = &*library;
    }

    // Every question is asked before anything is written.
    std::vector<RunConsent> consents;
    for (RunParameters& run : runs) consents.push_back(ConsentForRun(run, options));

    bool failed = false, refused = false, missing = false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (consents[i] == RunConsent::Refused) refused = true;
        if (consents[i] != RunConsent::Go) continue;
        // A standard output that went away stops the batch after the conversion under way.
        if (out.Failed()) break;
        const int status = Convert(runs[i], options, out);
        failed = failed || status == kFileFailed;
        missing = missing || status == kTracksMissing;
    }
    if (refused) return kUsageError;
    if (failed || out.Failed()) return kFileFailed;
    return missing ? kTracksMissing : kConverted;
}

}  // namespace tamvero
