/*
 * Opens the path, checks its kind through Stat against the caller's `accepts` test, then takes the
 * lock; any failure after the open closes the descriptor and returns with fd left at -1 and the
 * errno or a FailureKind recorded.
 */
#include "locked_open.h"

#include <cerrno>

namespace tamvero {

LockedFile OpenLocked(FileCalls& calls, const std::string& path, int flags, int lockOperation,
                      bool (*accepts)(mode_t mode)) {
    LockedFile file;
    int fd = calls.Open(path.c_str(), flags, 0666);
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    if (calls.Stat(fd, &file.info) != 0) {
        file.error = errno;
    } else if (!accepts(file.info.st_mode)) {
        if (S_ISDIR(file.info.st_mode))
            file.error = EISDIR;
        else
            file.kind = FailureKind::NotRegularFile;
    } else if (calls.Lock(fd, lockOperation) != 0) {
        file.error = errno;
        // A lock that would have to wait is marked InUse as well as keeping its errno.
        if (errno == EWOULDBLOCK) file.kind = FailureKind::InUse;
    } else {
        file.fd = fd;
        return file;
    }
    calls.Close(fd);
    return file;
}

}  // namespace tamvero
