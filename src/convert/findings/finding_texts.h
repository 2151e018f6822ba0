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
// table. The texts are English; the converter prints its own as they stand, the window shows
// its own in the user's language. "%n" is the count, "%1" the first line it was found on.
struct FindingText {
    FindingKind Kind;
    // The converter's, for a count of 1 and for any other; null for a finding the window alone
    // tells.
    const char* One;
    const char* Many;
    // The window's words, in the window's catalogs with their plural forms where counted: what
    // the finding means for the playlist, without the converter's options. The line is in them
    // only where it is part of the finding (where the text ends); the window shows it otherwise
    // beside the first entry.
    const char* Window = nullptr;
    bool Counted = true;  // the texts tell the count ("%n")
    std::uint64_t Count = 0;
    std::uint64_t Line = 0;  // the first line it was found on, or 0
    // How tamvero-convert mends it ("--rebase rewrites them for its folder"), or null.
    const char* Remedy = nullptr;
    // What the user can do in the window, "%1" the name of its prefix box; or null.
    const char* WindowRemedy = nullptr;
    std::string_view FirstEntry;  // the first entry it was found in, where it is an entry's
    // The text is followed by its first entry, and the files that entry may name where there
    // are such (see NamedAfter).
    bool NamesEntry = false;
    std::string_view FirstCandidate, SecondCandidate;
};

// What the run found, in the order the converter tells them; an empty list when it found
// nothing. The lost characters of a side copy count only when the copy was written.
// `wplOutput`: the output is a WPL document. The texts refer to `findings`.
std::vector<FindingText> FindingTexts(const RunFindings& findings, bool sideCopyWritten,
                                      bool wplOutput = true);

// The same for the window, in its order: first the findings whose paths the prefix changed,
// which the user mends in the window, then the rest in the converter's order; and those the
// window alone tells.
std::vector<FindingText> WindowFindingTexts(const RunFindings& findings, bool sideCopyWritten);

// The converter's text with its count and line put in, and its remedy after a "; ".
std::string Worded(const FindingText& finding);

// What follows the text of a finding that names its first entry, each name as `quoted` gives
// it: ": 'C:\\x.mp3'", or ": 'x.mp3', which may be 'a/x.mp3' or 'b/x.mp3'"; empty for any
// other.
std::string NamedAfter(const FindingText& finding, std::string (*quoted)(const std::string&));

// Of an output that had to be written in place, after its name.
extern const char* const kWrittenInPlaceText;

}  // namespace tamvero
