#include "file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tamvero {

int FileCalls::Open(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC | O_NONBLOCK, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        // O_NONBLOCK only keeps the open itself from waiting on a FIFO; reads and writes block.
        int status = ::fcntl(fd, F_GETFL);
        if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    }
    return fd;
}

int FileCalls::Stat(int fd, struct stat* info) { return ::fstat(fd, info); }

int FileCalls::Lock(int fd, int operation) {
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result < 0 && errno == EINTR);
    return result;
}

int FileCalls::Truncate(int fd) {
    int result;
    do {
        result = ::ftruncate(fd, 0);
    } while (result < 0 && errno == EINTR);
    return result;
}

ssize_t FileCalls::Read(int fd, void* buffer, std::size_t count) {
    ssize_t result;
    do {
        result = ::read(fd, buffer, count);
    } while (result < 0 && errno == EINTR);
    return result;
}

ssize_t FileCalls::Write(int fd, const void* buffer, std::size_t count) {
    ssize_t result;
    do {
        result = ::write(fd, buffer, count);
    } while (result < 0 && errno == EINTR);
    return result;
}

// Don't retry close on EINTR: on Linux the descriptor is gone either way.
int FileCalls::Close(int fd) { return ::close(fd); }

FileCalls& SystemFileCalls() {
    static FileCalls calls;
    return calls;
}

}  // namespace tamvero
