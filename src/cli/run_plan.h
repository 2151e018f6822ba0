#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

// The runs of a batch, each input with its output named as the window would name it; or,
// when a name or the batch as a whole is refused, why, in words.
std::variant<std::vector<RunParameters>, std::string> PlanRuns(const ConverterOptions& options);

}  // namespace tamvero
