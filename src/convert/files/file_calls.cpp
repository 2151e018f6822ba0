#include "convert/files/file_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tamvero {

namespace {

// Repeats a call that a signal interrupted.
template <typename Call>
auto Retried(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) {
    int fd = Retried([&] { return ::open(path, flags | O_CLOEXEC | O_NONBLOCK, mode); });
    if (fd < 0) return fd;
    // O_NONBLOCK only keeps the open itself from waiting on a FIFO; reads and writes block.
    int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int FileCalls::OpenAt(int folder, const char* path, int flags) {
    return Retried([&] { return ::openat(folder, path, flags | O_CLOEXEC); });
}

int FileCalls::Stat(int fd, struct stat* info) { return ::fstat(fd, info); }

int FileCalls::StatPath(const char* path, struct stat* info) { return ::stat(path, info); }

int FileCalls::StatAt(int folder, const char* name, struct stat* info) {
    return ::fstatat(folder, name, info, AT_SYMLINK_NOFOLLOW);
}

int FileCalls::ReadFolder(const char* path, std::vector<std::string>& names) {
    DIR* folder = ::opendir(path);
    if (!folder) return -1;
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
        errno = 0;
    }
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error == 0 ? 0 : -1;
}

int FileCalls::ListFolder(int fd, std::vector<FolderEntry>& entries) {
    // The folder's stream owns the descriptor it reads: a copy of the caller's, and a fresh
    // offset, so that a folder is read whole however often it is listed.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return -1;
    DIR* folder = ::fdopendir(own);
    if (!folder) {
        const int error = errno;
        ::close(own);
        errno = error;
        return -1;
    }
    ::rewinddir(folder);
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            entries.push_back({.Name = std::string(name), .Type = entry->d_type});
        errno = 0;
    }
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error == 0 ? 0 : -1;
}

ssize_t FileCalls::ReadLink(const char* path, char* buffer, std::size_t size) {
    return ::readlink(path, buffer, size);
}

int FileCalls::Lock(int fd, int operation) {
    return Retried([&] { return ::flock(fd, operation); });
}

int FileCalls::Truncate(int fd, off_t length) {
    return Retried([&] { return ::ftruncate(fd, length); });
}

int FileCalls::Allocate(int fd, off_t length) {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(length) > limit.rlim_cur) {
        errno = EFBIG;
        return -1;
    }
    if (length == 0) return 0;  // nothing to set aside, and fallocate refuses a zero length
    return Retried([&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length); });
}

int FileCalls::ChangeOwner(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int FileCalls::ChangeMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }

ssize_t FileCalls::ListAttributes(int fd, char* names, std::size_t size) {
    return ::flistxattr(fd, names, size);
}

ssize_t FileCalls::GetAttribute(int fd, const char* name, void* value, std::size_t size) {
    return ::fgetxattr(fd, name, value, size);
}

int FileCalls::SetAttribute(int fd, const char* name, const void* value, std::size_t size) {
    return ::fsetxattr(fd, name, value, size, 0);
}

ssize_t FileCalls::Read(int fd, void* buffer, std::size_t count) {
    return Retried([&] { return ::read(fd, buffer, count); });
}

ssize_t FileCalls::Write(int fd, const void* buffer, std::size_t count) {
    return Retried([&] { return ::write(fd, buffer, count); });
}

int FileCalls::Sync(int fd) {
    return Retried([&] { return ::fsync(fd); });
}

int FileCalls::StartWriteback(int fd, off_t offset, off_t count) {
#ifdef SYNC_FILE_RANGE_WRITE
    return Retried([&] { return ::sync_file_range(fd, offset, count, SYNC_FILE_RANGE_WRITE); });
#else
    (void)fd, (void)offset, (void)count;
    return 0;
#endif
}

int FileCalls::DropCachedPages(int fd) {
    // posix_fadvise gives its error rather than setting errno.
    const int error = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    if (error == 0) return 0;
    errno = error;
    return -1;
}

int FileCalls::Rename(const char* from, const char* to, bool replace) {
    if (!replace) {
        const int done = ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
        if (done == 0 || (errno != EINVAL && errno != ENOSYS)) return done;
        // A file system without that rename: a second name, which no existing file yields to,
        // then the first one gone (one left behind is a stale hidden file, swept by the next
        // conversion).
        if (::link(from, to) == 0) {
            ::unlink(from);
            return 0;
        }
        if (errno == EEXIST) return -1;
        struct stat there {};
        if (::lstat(to, &there) == 0) {
            errno = EEXIST;
            return -1;
        }
    }
    return ::rename(from, to);
}

int FileCalls::Unlink(const char* path) { return ::unlink(path); }

int FileCalls::WorkingFolder(std::string& path) {
    // Allocated as long as it is: glibc names a folder past PATH_MAX too.
    char* named = ::getcwd(nullptr, 0);
    if (!named) return -1;
    path = named;
    std::free(named);
    if (path.empty() || path.front() != '/') {
        // "(unreachable)/...": a folder outside this process's root.
        errno = ENOENT;
        return -1;
    }
    if (path.back() != '/') path += '/';
    return 0;
}

// Don't retry close on EINTR: on Linux the descriptor is gone either way.
int FileCalls::Close(int fd) { return ::close(fd); }

FileCalls& SystemFileCalls() {
    static FileCalls calls;
    return calls;
}

}  // namespace tamvero
