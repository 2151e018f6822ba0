#pragma once

#include <string>

#include "convert/files/file_failure.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

// "open", "create", "read", "write", "sync", "replace", "close" or "remove".
const char* OperationName(FileOperation operation);

// Why the file failed, in words: the system's text, or the failure words for our own kinds.
std::string FailureReason(const FileFailure& failure);

// What became of an output that was not written, to follow its path.
std::string UnwrittenText(const RunOutput& output);

// A name as a terminal may show it: control characters, and bytes that are no UTF-8, as
// "\xHH", so a file name cannot send the terminal commands.
std::string ShownName(const std::string& name);

// The name shown between single quotes, as messages name a file in a sentence.
std::string Quoted(const std::string& name);

}  // namespace tamvero
