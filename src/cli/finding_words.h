#pragma once

#include <string>
#include <vector>

#include "convert/findings/run_findings.h"

namespace tamvero {

// What the run found, in the converter's words and in the kinds' order, one sentence for each
// finding it tells: its count and first line put in, how an option mends it after a "; ", and
// the first entry where the sentence names it. `wplOutput`: the output is a WPL document. A
// finding the window alone tells has none.
std::vector<std::string> FindingSentences(const RunFindings& found, bool sideCopyWritten,
                                          bool wplOutput);

// Of an output that had to be written in place, after its name.
extern const char* const kWrittenInPlaceText;

}  // namespace tamvero
