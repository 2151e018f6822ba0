#include "run_plan.h"

#include <sys/stat.h>

#include <cerrno>

#include "batch_check.h"
#include "failure_text.h"
#include "file_failure.h"
#include "playlist_names.h"

namespace tamvero {

namespace {

std::string OutputPath(const ConverterOptions& options, const std::string& input) {
    if (options.output) return *options.output;
    if (options.folder.empty()) return std::string(FolderPart(input)) + ProposedDocumentName(input);
    std::string path = options.folder;
    if (path.back() != kPathSeparator) path += kPathSeparator;
    return path + ProposedDocumentName(input);
}

}  // namespace

std::variant<std::vector<RunParameters>, std::string> PlanRuns(const ConverterOptions& options) {
    if (options.output && options.inputs.size() != 1) return std::string("-o takes one INPUT only");
    // Every name is checked before anything is written.
    std::vector<RunParameters> runs;
    for (const std::string& input : options.inputs) {
        struct stat info {};
        if (::stat(input.c_str(), &info) != 0)
            return Quoted(input) + ": cannot open: " + SystemReason(errno);
        if (!S_ISREG(info.st_mode)) return Quoted(input) + ": not a regular file";
        RunParameters run{.InputPath = input,
                          .OutputPath = OutputPath(options, input),
                          .Prefix = options.prefix,
                          .NewPrefix = options.newPrefix,
                          .Separator = options.separator,
                          .DecodeUris = options.decodeUris,
                          .Rebase = options.rebase};
        const ConversionNames names = CheckConversionNames(input, run.OutputPath);
        switch (names.Verdict) {
            case NamesVerdict::InputNamesNoPlaylist:
                return Quoted(input) + ": an input's path must hold \".m3u\"";
            case NamesVerdict::OutputNotEndingInFirstWpl:
                return Quoted(run.OutputPath) + ": an output's path must end in its first \".wpl\"";
            case NamesVerdict::Convert:
                break;
        }
        run.WantSideCopy = names.WantSideCopy && !options.noCopy;
        runs.push_back(std::move(run));
    }
    if (std::optional<BatchConflict> conflict = FindBatchConflict(runs))
        return ConflictText(*conflict);
    return runs;
}

}  // namespace tamvero
