#pragma once

#include <sys/types.h>

#include <string>

#include "file_calls.h"

namespace tamvero {

// A file opened and locked, or why not.
struct LockedFile {
    int fd = -1;         // -1 when the file could not be had
    mode_t mode = 0;     // its kind and permissions
    bool inUse = false;  // the lock is held by another reader or writer
    std::string reason;  // the system's reason when fd is -1
};

// Opens the file, refuses a kind that `accepts` does not take, then takes the lock without
// waiting. A failure closes the file again and leaves it as it was.
LockedFile OpenLocked(FileCalls& calls, const std::string& path, int flags, int lockOperation,
                      bool (*accepts)(mode_t mode));

}  // namespace tamvero
