#include "locked_open.h"

#include <sys/stat.h>

#include <cerrno>

#include "file_failure.h"

namespace tamvero {

LockedFile OpenLocked(FileCalls& calls, const std::string& path, int flags, int lockOperation,
                      bool (*accepts)(mode_t mode)) {
    LockedFile file;
    int fd = calls.Open(path.c_str(), flags, 0666);
    if (fd < 0) {
        file.reason = SystemReason(errno);
        return file;
    }
    struct stat info {};
    if (calls.Stat(fd, &info) != 0) {
        file.reason = SystemReason(errno);
    } else if (!accepts(info.st_mode)) {
        file.reason = S_ISDIR(info.st_mode) ? SystemReason(EISDIR) : "Not a regular file";
    } else if (calls.Lock(fd, lockOperation) != 0) {
        file.inUse = errno == EWOULDBLOCK;
        file.reason = SystemReason(errno);
    } else {
        file.fd = fd;
        file.mode = info.st_mode;
        return file;
    }
    calls.Close(fd);
    return file;
}

}  // namespace tamvero
