#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

// The outputs of a run that would replace an existing file and need the user's consent: the
// document unless it was named with -o, and the side copy.
std::vector<std::string> OutputsToConsentTo(const RunParameters& run, bool documentNamed);

// Asks on the terminal whether the file may be replaced: "y" or "yes" is consent.
bool AskToReplace(const std::string& path);

// Standard input and standard error are both a terminal: there is someone to ask.
bool CanAsk();

// What becomes of a run, by the policy and, where it asks, the user's answers. A run is
// refused alike when the user answered no and when there was no one to ask. The run is told
// which of its outputs it may put over a file: those consented to, which were there.
enum class RunConsent { Go, PassedOver, Refused };
RunConsent ConsentForRun(RunParameters& run, const ConverterOptions& options);

}  // namespace tamvero
