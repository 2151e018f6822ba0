/*
 * Opens the file, tests its kind with the caller's `accepts`, then takes the lock, returning
 * either the open descriptor or the reason it could not, with the descriptor closed on each
 * failure.
 */
#include "convert/files/locked_open.h"

#include <cerrno>

namespace tamvero {

LockedFile OpenLocked(FileCalls& calls, const std::string& path, int flags, int lockOperation,
                      bool (*accepts)(mode_t mode)) {
    LockedFile file;
    int fd = calls.Open(path.c_str(), flags, 0666);
    if (fd < 0) {
        file.Error = errno;
        return file;
    }
    if (calls.Stat(fd, &file.Info) != 0) {
        file.Error = errno;
    } else if (!accepts(file.Info.st_mode)) {
        // A refused folder is reported as the system error EISDIR, while any other refused kind
        // keeps Error at zero and names its own kind.
        if (S_ISDIR(file.Info.st_mode))
            file.Error = EISDIR;
        else
            file.Kind = FailureKind::NotRegularFile;
    } else if (calls.Lock(fd, lockOperation) != 0) {
        file.Error = errno;
        if (errno == EWOULDBLOCK) file.Kind = FailureKind::InUse;
    } else {
        file.Fd = fd;
        return file;
    }
    calls.Close(fd);
    return file;
}

}  // namespace tamvero
