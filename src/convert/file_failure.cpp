/*
 * Puts failure codes into words: the name of an operation, the system's text for an errno value
 * and a sentence for each failure kind. The InUse sentence differs for a file being written, and
 * the LineTooLong sentence names the line and the reader's limit.
 */
#include "file_failure.h"

#include <cstring>

#include "line_reader.h"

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

std::string FailureReason(const FileFailure& failure) {
    switch (failure.kind) {
        case FailureKind::System:
            return SystemReason(failure.error);
        case FailureKind::InUse:
            return failure.writing ? "the file is in use by another conversion, or is this "
                                     "conversion's own input"
                                   : "the file is being written by another program";
        case FailureKind::NotRegularFile:
            return "not a regular file";
        case FailureKind::LineTooLong:
            // Shifting right by 20 gives whole MiB with any remainder dropped: 16,777,216 bytes
            // reads as 16.
            return "line " + std::to_string(failure.line) + " is longer than " +
                   std::to_string(kLongestLine >> 20) + " MiB: this is not a playlist";
        case FailureKind::Changed:
            return "the file changed while it was read; convert it again once it is saved";
    }
    // Any kind without a case above, or a value outside the enumerators, gets the system's text
    // for the error number.
    return SystemReason(failure.error);
}

}  // namespace tamvero
