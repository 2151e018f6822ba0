#pragma once

#include <string>
#include <vector>

#include "convert/files/file_failure.h"

namespace tamvero {

// Why a file failed, in the words both front ends say, with what goes in their places: English,
// which the window's catalogs hold under the context its markers name, its "%1", "%2", ... filled
// from `Arguments` in order. One without a text is a value that stands as it is: a number, a name,
// expat's words.
struct FailureText {
    const char* Text = nullptr;
    std::string Value;
    std::vector<FailureText> Arguments;
};

// The text in English with its places filled, as the converter says it.
std::string English(const FailureText& text);

// Why the file failed. For FailureKind::System, a value: the system's own text.
FailureText ReasonText(const FileFailure& failure);

// Why a document is not a playlist, from its fault and the names that fault takes.
FailureText FaultText(DocumentFaultCode code, const std::vector<std::string>& names);

}  // namespace tamvero
