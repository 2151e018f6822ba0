#include "file_failure.h"

#include <cstring>

namespace tamvero {

const char* OperationName(FileOperation operation) {
    switch (operation) {
        case FileOperation::Open:
            return "open";
        case FileOperation::Create:
            return "create";
        case FileOperation::Read:
            return "read";
        case FileOperation::Write:
            return "write";
        case FileOperation::Sync:
            return "sync";
        case FileOperation::Replace:
            return "replace";
        case FileOperation::Close:
            return "close";
        case FileOperation::Remove:
            return "remove";
    }
    return "open";
}

std::string SystemReason(int error) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not live in the buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

}  // namespace tamvero
