#pragma once

#include <cstdint>
#include <vector>

#include "convert/files/file_failure.h"

namespace tamvero {

// The context under which the window's catalogs hold the failure words: these, and the
// reasons the core words for both front ends (convert/findings/failure_words.h).
inline constexpr const char* kFailuresContext = "Failures";

// What failed on the file, in English, said after its name: "could not be opened".
const char* FailedWords(FileOperation operation);

// One piece of what became of an output that was not written, in English, whose catalogs hold
// its plural forms where it is counted; "%1" is the count.
struct UnwrittenPhrase {
    const char* Text;
    bool Counted = false;
    std::uint64_t Count = 0;
};

// What became of an output not written, in the pieces said one after the other: whether it
// was changed (and then the bytes of the new document and of the old file it holds) or existed.
std::vector<UnwrittenPhrase> UnwrittenPhrases(bool changed, bool existed, std::uint64_t newBytes,
                                              std::uint64_t oldBytes);

// Of an output not written whose file was there, after what failed on it.
extern const char* const kLeftUnchangedWords;

}  // namespace tamvero
