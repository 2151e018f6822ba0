#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "convert/files/file_failure.h"

namespace tamvero {

// The context under which the window's catalogs hold these words.
inline constexpr const char* kFailuresContext = "Failures";

// A text of the failure words with what goes in its places: English, which the window's
// catalogs hold under kFailuresContext, its "%1", "%2", ... filled from `Arguments` in order.
// One without a text is a value that stands as it is: a number, a name, expat's words.
struct FailureText {
    const char* Text = nullptr;
    std::string Value;
    std::vector<FailureText> Arguments;
};

// The text in English with its places filled, as the converter says it.
std::string English(const FailureText& text);

// What failed on the file, for each front end: the converter's verb, said as "cannot open:
// <why>", and the window's words, said after the file's name.
struct OperationWords {
    const char* Verb;    // "open"
    const char* Failed;  // "could not be opened"
};
OperationWords WordsOf(FileOperation operation);

// Why the file failed. For FailureKind::System, a value: the system's own text.
FailureText ReasonText(const FileFailure& failure);

// Why a document is not a playlist, from its fault and the names that fault takes.
FailureText FaultText(DocumentFaultCode code, const std::vector<std::string>& names);

// One piece of what became of an output that was not written: the converter's words for a
// count of one and for any other, and the window's, whose catalogs hold its plural forms. "%1"
// is the count, where the piece has one.
struct UnwrittenPiece {
    const char* One;
    const char* Many;
    const char* Window;
    bool Counted = false;
    std::uint64_t Count = 0;
};

// What became of an output not written, in the pieces said one after the other: whether it
// was changed (and then the bytes of the new document and of the old file it holds) or existed.
std::vector<UnwrittenPiece> UnwrittenPieces(bool changed, bool existed, std::uint64_t newBytes,
                                            std::uint64_t oldBytes);

// The window's words for an output not written whose file was there, after what failed on it.
extern const char* const kLeftUnchangedText;

// A piece in English, its count put in.
std::string English(const UnwrittenPiece& piece);

}  // namespace tamvero
