#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tamvero {

// One name of a folder, as readdir(3) gives it, with its type (DT_REG, DT_DIR, DT_LNK, ...;
// DT_UNKNOWN where the file system does not tell).
struct FolderEntry {
    std::string Name;
    unsigned char Type = DT_UNKNOWN;
};

// The file-system calls that line files make: one narrow seam, so tests can fail any one of them.
// Each returns what its POSIX namesake returns and leaves the reason in errno.
class FileCalls {
  public:
    virtual ~FileCalls() = default;

    // open(2) with O_CLOEXEC; never blocks, even on a FIFO.
    virtual int Open(const char* path, int flags, mode_t mode);
    // openat(2) with O_CLOEXEC: `path` from the open folder `folder`.
    virtual int OpenAt(int folder, const char* path, int flags);
    virtual int Stat(int fd, struct stat* info);
    // stat(2): the file a path names, its symbolic links followed.
    virtual int StatPath(const char* path, struct stat* info);
    // fstatat(2) with AT_SYMLINK_NOFOLLOW: the file `name` of the open folder `folder` itself.
    virtual int StatAt(int folder, const char* name, struct stat* info);
    // The names in a folder, "." and ".." left out: opendir(3) and readdir(3).
    virtual int ReadFolder(const char* path, std::vector<std::string>& names);
    // The same of the open folder `fd`, each name with its type, appended to `entries`; `fd`
    // stays open.
    virtual int ListFolder(int fd, std::vector<FolderEntry>& entries);
    // readlink(2): the bytes of the link's target, not NUL-terminated.
    virtual ssize_t ReadLink(const char* path, char* buffer, std::size_t size);
    // flock(2) with the given operation.
    virtual int Lock(int fd, int operation);
    // ftruncate(2).
    virtual int Truncate(int fd, off_t length);
    // Sets aside the disk's blocks for the file's first `length` bytes and leaves its length
    // as it is: fallocate(2) with FALLOC_FL_KEEP_SIZE, EOPNOTSUPP where the file system cannot.
    // EFBIG beyond the process's limit on file sizes (ulimit -f), which the system checks only
    // when a write reaches it.
    virtual int Allocate(int fd, off_t length);
    virtual int ChangeOwner(int fd, uid_t owner, gid_t group);
    virtual int ChangeMode(int fd, mode_t mode);
    // flistxattr(2), fgetxattr(2) and fsetxattr(2): the extended attributes, ACLs among them.
    virtual ssize_t ListAttributes(int fd, char* names, std::size_t size);
    virtual ssize_t GetAttribute(int fd, const char* name, void* value, std::size_t size);
    virtual int SetAttribute(int fd, const char* name, const void* value, std::size_t size);
    virtual ssize_t Read(int fd, void* buffer, std::size_t count);
    virtual ssize_t Write(int fd, const void* buffer, std::size_t count);
    // fsync(2), of a file or a folder.
    virtual int Sync(int fd);
    // Starts writing the file's bytes in [offset, offset + count) to the disk and waits for none
    // of it: sync_file_range(2) with SYNC_FILE_RANGE_WRITE where the system has it.
    virtual int StartWriteback(int fd, off_t offset, off_t count);
    // posix_fadvise(2) with POSIX_FADV_DONTNEED: the system may let the file's cached pages go.
    virtual int DropCachedPages(int fd);
    // With `replace` false, fails with EEXIST when `to` exists (renameat2's RENAME_NOREPLACE;
    // where the file system has no such rename, a hard link and the old name removed, and
    // where it has no hard links either, a plain rename once `to` is seen not to exist).
    virtual int Rename(const char* from, const char* to, bool replace = true);
    virtual int Unlink(const char* path);
    // getcwd(3), of any length: the working folder's absolute path, ending in "/".
    virtual int WorkingFolder(std::string& path);
    virtual int Close(int fd);
};

// The real POSIX calls.
FileCalls& SystemFileCalls();

}  // namespace tamvero
