#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/batch_check.h"
#include "cli/command_line.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

// Why a batch is refused before anything is written.
enum class PlanRefusalCode {
    OutputForMany,       // -o with more than one input
    BackslashForXspf,    // --separator '\' with --to xspf
    InputNotOpened,      // an input that cannot be looked at; `Error` says why
    InputNotRegular,     // an input that is no regular file
    InputFormatUnknown,  // an input whose name tells no format, without --from
    OutputNotWpl,        // a WPL output whose path does not end in its first ".wpl"
    Conflict,            // two runs of the batch that share a file; `Conflict` says which
};

// A refusal and the names it concerns.
struct PlanRefusal {
    PlanRefusalCode Code;
    std::string Path;  // the input or output refused, where one is
    int Error = 0;
    std::optional<BatchConflict> Conflict;
};

// The runs of a batch, each input with its output named as the window would name it; or, when
// a name or the batch as a whole is refused, why.
std::variant<std::vector<RunParameters>, PlanRefusal> PlanRuns(const ConverterOptions& options);

// The refusal in words, as the converter says it.
std::string RefusalText(const PlanRefusal& refusal);

}  // namespace tamvero
