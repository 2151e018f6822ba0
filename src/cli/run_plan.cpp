/*
 * Turns the parsed options into one RunParameters per input, or into the first PlanRefusal that
 * stops the batch, and puts a refusal into words. PlanRuns checks the options first, then each
 * input in order (its file, its format and its output's name), and last the whole batch for runs
 * that share a file, so a refusal comes before any run starts.
 */
#include "cli/run_plan.h"

#include <sys/stat.h>

#include <cerrno>

#include "cli/failure_text.h"
#include "cli/format_lists.h"
#include "convert/files/file_failure.h"
#include "convert/run/conversion_plan.h"
#include "convert/text/path_parts.h"

namespace tamvero {

namespace {

std::string OutputPath(const ConverterOptions& options, const std::string& input,
                       PlaylistFormat from) {
    // -o names the output as given. Otherwise the proposed name goes in the input's own folder, or
    // in --folder, which gets a separator added where it lacks a trailing one.
    if (options.output) return *options.output;
    const std::string name = ProposedOutputName(input, from, options.to);
    if (options.folder.empty()) return std::string(FolderPart(input)) + name;
    std::string path = options.folder;
    if (path.back() != kPathSeparator) path += kPathSeparator;
    return path + name;
}

// The formats' extensions that the rule of ".m3u" does not take, each after its ".".
std::vector<std::string> ExtensionsNotM3u() {
    std::vector<std::string> extensions;
    for (const std::string_view extension : ExtensionsBesidesM3u())
        extensions.push_back(std::string(".").append(extension));
    return extensions;
}

}  // namespace

std::variant<std::vector<RunParameters>, PlanRefusal> PlanRuns(const ConverterOptions& options) {
    // With -o, zero inputs are refused here as well, since the count must be exactly one.
    if (options.output && options.inputs.size() != 1)
        return PlanRefusal{.Code = PlanRefusalCode::OutputForMany};
    if (options.run.Separator == '\\' && !FactsOf(options.to).TakesBackslashSeparator)
        return PlanRefusal{.Code = PlanRefusalCode::BackslashForXspf};
    // Every name is checked before anything is written.
    std::vector<RunParameters> runs;
    for (const std::string& input : options.inputs) {
        struct stat info {};
        // stat follows symbolic links, so a link to a regular file is accepted as a regular file.
        if (::stat(input.c_str(), &info) != 0)
            return PlanRefusal{
                .Code = PlanRefusalCode::InputNotOpened, .Path = input, .Error = errno};
        if (!S_ISREG(info.st_mode))
            return PlanRefusal{.Code = PlanRefusalCode::InputNotRegular, .Path = input};
        // When --from is given, it is the format of every input; otherwise each path must tell its
        // own format.
        const std::optional<PlaylistFormat> from =
            options.from ? options.from : FormatOfPath(input);
        if (!from) return PlanRefusal{.Code = PlanRefusalCode::InputFormatUnknown, .Path = input};
        RunParameters run = options.run;
        run.InputPath = input;
        run.OutputPath = OutputPath(options, input, *from);
        run.InputFormat = *from;
        run.OutputFormat = options.to;
        const ConversionPlan plan =
            PlanConversion(NameRules::Converter, {.Input = input,
                                                  .From = *from,
                                                  .Output = run.OutputPath,
                                                  .To = options.to,
                                                  .NoSideCopy = options.noCopy});
        // Any verdict but Convert is refused as OutputNotWpl, with the output's path.
        if (plan.Verdict != NamesVerdict::Convert)
            return PlanRefusal{.Code = PlanRefusalCode::OutputNotWpl, .Path = run.OutputPath};
        run.WantSideCopy = plan.WantSideCopy;
        runs.push_back(std::move(run));
    }
    // Checked only once all runs are built, so a conflict between any two of them is seen.
    if (std::optional<BatchConflict> conflict = FindBatchConflict(runs))
        return PlanRefusal{.Code = PlanRefusalCode::Conflict, .Conflict = conflict};
    return runs;
}

std::string RefusalText(const PlanRefusal& refusal) {
    const std::string name = Quoted(refusal.Path);
    switch (refusal.Code) {
        case PlanRefusalCode::OutputForMany:
            return "-o takes one INPUT only";
        case PlanRefusalCode::BackslashForXspf:
            return "--separator '\\' cannot be used with --to xspf: an XSPF location is a URI, "
                   "whose separator is always \"/\"";
        case PlanRefusalCode::InputNotOpened:
            return name + ": cannot open: " + SystemReason(refusal.Error);
        case PlanRefusalCode::InputNotRegular:
            return name + ": not a regular file";
        case PlanRefusalCode::InputFormatUnknown:
            // The extensions that the ".m3u" rule does not take, each after its ".", come from the
            // format table and are joined as "x, y or z".
            return name + ": an input's path must hold \".m3u\" or end in " +
                   Listed(ExtensionsNotM3u(), "or") + "; --from names the format of any other";
        case PlanRefusalCode::OutputNotWpl:
            return name + ": an output's path must end in its first \".wpl\"";
        case PlanRefusalCode::Conflict:
            return ConflictText(*refusal.Conflict);
    }
    // Reached only for a code outside the enum.
    return {};
}

}  // namespace tamvero
