#pragma once

#include <cstdint>
#include <string>

namespace tamvero {

enum class FileOperation { Open, Create, Read, Write, Sync, Replace, Close, Remove };

// What went wrong: the system's error number, or one of our own reasons.
enum class FailureKind {
    System,          // `Error` holds the errno value
    InUse,           // locked by another reader or writer, or this run's own input
    NotRegularFile,  // a FIFO, socket or the like, where a file was expected
    LineTooLong,     // a line longer than the reader takes; `Line` holds its number
    Changed,         // the file was changed, truncated or replaced while it was read
    NotAPlaylist,    // not well-formed, or not its format; `Line`, `Column` and `Detail` say
    ReadOnly,        // an existing file that may not be written, left as it was
    Folder,          // a folder where a file was to be written
    CannotReserve,   // to be written in place, on a file system that cannot set space aside
};

// The first failure on one file: which file, what failed and why, as codes; the front ends
// word it.
struct FileFailure {
    std::string Path;
    FileOperation Operation = FileOperation::Open;
    FailureKind Kind = FailureKind::System;
    int Error = 0;
    std::uint64_t Line = 0;
    std::uint64_t Column = 0;  // from 1, where known
    std::string Detail;        // why, in English, where the kind alone does not say
    bool Writing = false;      // the file was being written, not read
};

// The system's text for an errno value: the one piece of a failure's words that the core
// gives; the front ends word the rest.
std::string SystemReason(int error);

}  // namespace tamvero
