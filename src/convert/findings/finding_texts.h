#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/findings/run_findings.h"

namespace tamvero {

// The context under which the window's catalogs hold these texts.
inline constexpr const char* kFindingsContext = "Findings";

// One finding as it is told, worded once for both front ends from its row of the findings
// table. The texts are English; the converter prints them as they stand, the window shows them
// in the user's language. "%n" is the count, "%1" the first line it was found on.
struct FindingText {
    FindingKind Kind;
    const char* One;   // for a count of 1
    const char* Many;  // for any other count; the window's catalogs hold its plural forms
    bool Counted = true;
    std::uint64_t Count = 0;
    std::uint64_t Line = 0;  // where the text tells it; 0 otherwise
    // How tamvero-convert mends it ("--rebase rewrites them for its folder"), or null.
    const char* Remedy = nullptr;
    // How the window mends it, or null: then the window names the converter's remedy.
    const char* WindowRemedy = nullptr;
    std::string_view FirstEntry;  // the first entry it was found in, where it is an entry's
    // The text is followed by its first entry, and the files that entry may name where there
    // are such (see NamedAfter).
    bool NamesEntry = false;
    std::string_view FirstCandidate, SecondCandidate;
};

// What the run found, in the order they are told; an empty list when it found nothing. The
// lost characters of a side copy count only when the copy was written. `wplOutput`: the output
// is a WPL document, as the window's always is. The texts refer to `findings`.
std::vector<FindingText> FindingTexts(const RunFindings& findings, bool sideCopyWritten,
                                      bool wplOutput = true);

// The text in English with its count and line put in, and its remedy after a "; ".
std::string Worded(const FindingText& finding);

// What follows the text of a finding that names its first entry, each name as `quoted` gives
// it: ": 'C:\\x.mp3'", or ": 'x.mp3', which may be 'a/x.mp3' or 'b/x.mp3'"; empty for any
// other.
std::string NamedAfter(const FindingText& finding, std::string (*quoted)(const std::string&));

// Of an output that had to be written in place, after its name.
extern const char* const kWrittenInPlaceText;

}  // namespace tamvero
