#pragma once

#include <string>

namespace tamvero {

enum class FileOperation { Open, Read, Write, Close };

// The first failure on one file: which file, what failed and the system's reason.
struct FileFailure {
    std::string path;
    FileOperation operation = FileOperation::Open;
    std::string reason;
    bool writing = false;  // the file was being written, not read
};

// "open", "read", "write" or "close".
const char* OperationName(FileOperation operation);

// The system's text for an errno value.
std::string SystemReason(int error);

}  // namespace tamvero
