#pragma once

#include <sys/stat.h>

#include <string>

#include "convert/files/file_calls.h"
#include "convert/files/file_failure.h"

namespace tamvero {

// A file opened and locked, or why not.
struct LockedFile {
    int Fd = -1;  // -1 when the file could not be had
    struct stat Info {};
    FailureKind Kind = FailureKind::System;  // why not, when Fd is -1
    int Error = 0;                           // the errno value for FailureKind::System
};

// Opens the file, refuses a kind that `accepts` does not take, then takes the lock without
// waiting. A failure closes the file again and leaves it as it was.
LockedFile OpenLocked(FileCalls& calls, const std::string& path, int flags, int lockOperation,
                      bool (*accepts)(mode_t mode));

}  // namespace tamvero
