/*
 * Implements FileCalls over a map from path to contents. Open hands out descriptors, each a Handle
 * pointing into the map's string with its own read position; Read and Write go through that
 * handle, while Rename, Unlink and StatPath work on the map by path. Calls for attributes, locks,
 * owners, modes, syncing and allocation return success with no effect.
 */
#pragma once

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "convert/files/file_calls.h"

namespace tamvero::fuzzing {

// Files held in memory, so a fuzzer runs without the disk. Reads hand out at most
// `readLimit` bytes at a time, so every block boundary and short read can be reached.
class MemoryFileCalls : public FileCalls {
  public:
    // A test puts inputs here and reads outputs back. Handles keep pointers into these values,
    // which a std::map keeps valid while other entries are added or erased.
    std::map<std::string, std::string> files;
    // The largest size_t, so reads are not capped until a test sets a limit.
    std::size_t readLimit = static_cast<std::size_t>(-1);

    // Only O_DIRECTORY, O_CREAT and O_EXCL are looked at. An existing file opens with its contents
    // and position 0, and O_CREAT alone makes an empty one.
    int Open(const char* path, int flags, mode_t) override {
        if (flags & O_DIRECTORY) {  // a folder, opened only to be synced
            open_[next_] = Handle{nullptr, 0};
            return next_++;
        }
        auto it = files.find(path);
        if (it != files.end() && (flags & O_CREAT) && (flags & O_EXCL)) {
            errno = EEXIST;
            return -1;
        }
        if (it == files.end()) {
            if (!(flags & O_CREAT)) {
                errno = ENOENT;
                return -1;
            }
            it = files.emplace(path, std::string()).first;
        }
        int fd = next_++;
        open_[fd] = Handle{&it->second, 0};
        return fd;
    }
    // Every descriptor is a regular file with mode 0644, and every other field is zero.
    int Stat(int, struct stat* info) override {
        std::memset(info, 0, sizeof *info);
        info->st_mode = S_IFREG | 0644;
        return 0;
    }
    // The fields are filled even when the path is missing and ENOENT is returned.
    int StatPath(const char* path, struct stat* info) override {
        std::memset(info, 0, sizeof *info);
        info->st_mode = S_IFREG | 0644;
        if (files.count(path) == 0) {
            errno = ENOENT;
            return -1;
        }
        return 0;
    }
    int ReadFolder(const char*, std::vector<std::string>&) override { return 0; }
    ssize_t ListAttributes(int, char*, std::size_t) override { return 0; }
    ssize_t GetAttribute(int, const char*, void*, std::size_t) override {
        errno = ENODATA;
        return -1;
    }
    int SetAttribute(int, const char*, const void*, std::size_t) override { return 0; }
    int StartWriteback(int, off_t, off_t) override { return 0; }
    int DropCachedPages(int) override { return 0; }
    ssize_t ReadLink(const char*, char*, std::size_t) override {
        errno = EINVAL;  // no file here is a link
        return -1;
    }
    int Lock(int, int) override { return 0; }
    int ChangeOwner(int, uid_t, gid_t) override { return 0; }
    int ChangeMode(int, mode_t) override { return 0; }
    int Sync(int) override { return 0; }
    // An existing target is replaced; the last argument is not read.
    int Rename(const char* from, const char* to, bool) override {
        auto it = files.find(from);
        if (it == files.end()) {
            errno = ENOENT;
            return -1;
        }
        files[to] = std::move(it->second);
        files.erase(from);
        return 0;
    }
    int Unlink(const char* path) override {
        if (files.erase(path) == 0) {
            errno = ENOENT;
            return -1;
        }
        return 0;
    }
    // Growing pads the contents with NUL bytes.
    int Truncate(int fd, off_t length) override {
        open_[fd].file->resize(static_cast<std::size_t>(length));
        return 0;
    }
    int Allocate(int, off_t) override { return 0; }
    // Gives the least of count, readLimit and what remains, so 0 at the end of the file.
    ssize_t Read(int fd, void* buffer, std::size_t count) override {
        Handle& handle = open_[fd];
        std::size_t n = std::min({count, readLimit, handle.file->size() - handle.position});
        std::memcpy(buffer, handle.file->data() + handle.position, n);
        handle.position += n;
        return static_cast<ssize_t>(n);
    }
    // Always appends at the end, whatever the position, and reports every byte written.
    ssize_t Write(int fd, const void* buffer, std::size_t count) override {
        open_[fd].file->append(static_cast<const char*>(buffer), count);
        return static_cast<ssize_t>(count);
    }
    // Only the handle goes; the contents stay in files.
    int Close(int fd) override {
        open_.erase(fd);
        return 0;
    }

  private:
    // file is null for a folder's handle; only Read uses position.
    struct Handle {
        std::string* file;
        std::size_t position;
    };
    std::map<int, Handle> open_;
    // Starts past the three standard descriptors and is never reused.
    int next_ = 3;
};

}  // namespace tamvero::fuzzing
