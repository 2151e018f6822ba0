#pragma once

#include <vector>

#include "convert/findings/run_findings.h"

namespace tamvero {

// The context under which the window's catalogs hold these words.
inline constexpr const char* kFindingsContext = "Findings";

// One kind of finding as the window tells it, in English, which the window's catalogs hold
// under kFindingsContext with their plural forms where counted: what the finding means for the
// playlist, without the converter's options. "%n" is the count; "%1" the first line, where it
// is part of the finding (where the text ends); the window shows it otherwise beside the first
// entry.
struct FindingWords {
    FindingKind Kind;
    const char* Text;
    // What the user can do in the window, "%1" the name of its prefix box; or null.
    const char* Remedy = nullptr;
    // Of no line, such as a folder: named by its first entry.
    bool NamesEntry = false;
    // The prefix changed the entries' paths into other ones: the window tells it first.
    bool ChangesPaths = false;
};

const FindingWords& WindowWords(FindingKind kind);

// The kinds the run found, in the window's order: first those whose paths the prefix changed,
// which the user mends in the window, then the rest in the kinds' order.
std::vector<FindingKind> WindowOrder(const RunFindings& found, bool sideCopyWritten);

// Of an output that had to be written in place, after its name.
extern const char* const kWrittenInPlaceWords;

}  // namespace tamvero
