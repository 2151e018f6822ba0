/*
 * Wraps the real file calls so that tests can make chosen ones fail. Each overridden call asks
 * Faulty, which numbers the calls per kind and matches them against the rules added by FailNth and
 * FailFrom. A matching rule sets errno and makes the call return -1, or, for Read and Write, pass
 * half the count to the real call. Open can also refuse new files in one folder, and Read and
 * Write can run a hook before a chosen call. Open and Close track descriptors so that a test can
 * check none is left open, and kEveryCall lets a test loop over every kind.
 */
#pragma once

#include <fcntl.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/files/file_calls.h"

namespace tamvero::test {

// One value per overridden call, the key under which Faulty counts calls and matches rules.
enum class Call {
    Open,
    Stat,
    StatPath,
    ReadFolder,
    ReadLink,
    Lock,
    Truncate,
    Allocate,
    ChangeOwner,
    ChangeMode,
    ListAttributes,
    GetAttribute,
    SetAttribute,
    Read,
    Write,
    Sync,
    StartWriteback,
    DropCachedPages,
    Rename,
    Unlink,
    Close
};

// Holds the same members as Call, in the same order; a new kind must be added here and to CallName
// too, or loops over every call will not reach it.
inline constexpr Call kEveryCall[] = {
    Call::Open,         Call::Stat,           Call::StatPath,
    Call::ReadFolder,   Call::ReadLink,       Call::Lock,
    Call::Truncate,     Call::Allocate,       Call::ChangeOwner,
    Call::ChangeMode,   Call::ListAttributes, Call::GetAttribute,
    Call::SetAttribute, Call::Read,           Call::Write,
    Call::Sync,         Call::StartWriteback, Call::DropCachedPages,
    Call::Rename,       Call::Unlink,         Call::Close};

inline const char* CallName(Call call) {
    switch (call) {
        case Call::Open:
            return "open";
        case Call::Stat:
            return "fstat";
        case Call::StatPath:
            return "stat";
        case Call::ReadFolder:
            return "readdir";
        case Call::ReadLink:
            return "readlink";
        case Call::Lock:
            return "flock";
        case Call::Truncate:
            return "ftruncate";
        case Call::Allocate:
            return "fallocate";
        case Call::ChangeOwner:
            return "fchown";
        case Call::ChangeMode:
            return "fchmod";
        case Call::ListAttributes:
            return "flistxattr";
        case Call::GetAttribute:
            return "fgetxattr";
        case Call::SetAttribute:
            return "fsetxattr";
        case Call::Read:
            return "read";
        case Call::Write:
            return "write";
        case Call::Sync:
            return "fsync";
        case Call::StartWriteback:
            return "sync_file_range";
        case Call::DropCachedPages:
            return "posix_fadvise";
        case Call::Rename:
            return "rename";
        case Call::Unlink:
            return "unlink";
        case Call::Close:
            return "close";
    }
    // Reached only for a value outside the enumeration, since each member returns above.
    return "?";
}

// The real calls, counted per kind; chosen calls can fail with an errno or, for a read or
// write, return a short count instead. Keeps the descriptors it opened and has not closed.
class FaultyFileCalls : public FileCalls {
  public:
    // ShortCount has its own effect only on Read and Write; every other call treats it like Error
    // and returns -1.
    enum class Fault { None, Error, ShortCount };

    // Makes the nth call (from 1) of `kind` fail.
    void FailNth(Call kind, std::size_t nth, Fault fault = Fault::Error, int error = EIO) {
        // Rules are checked in the order added, and the first match wins, so an earlier rule
        // covering the same call hides a later one.
        rules_.push_back({kind, nth, fault, error, false});
    }
    // Makes every call of `kind` from the nth on fail with `error`.
    void FailFrom(Call kind, std::size_t nth, int error) {
        // With nth 3, calls 3, 4, 5 and onward all fail, and each is still counted.
        rules_.push_back({kind, nth, Fault::Error, error, true});
    }
    // Counts include calls that were made to fail; find is used so that a kind never called reads
    // 0 without adding an entry.
    std::size_t Count(Call kind) const {
        auto it = counts_.find(kind);
        return it == counts_.end() ? 0 : it->second;
    }

    // Makes the creation of any new file in `folder` (ending in "/") fail with EACCES, as in a
    // folder that takes no new file.
    void RefuseNewFilesIn(std::string folder) { refusingFolder_ = std::move(folder); }
    // Runs before the nth read (from 1), as another program changing the file meanwhile.
    void BeforeRead(std::size_t nth, std::function<void()> action) {
        beforeRead_ = {nth, std::move(action)};
    }
    // Runs before the nth write (from 1), as a signal that comes in the middle of the writing.
    void BeforeWrite(std::size_t nth, std::function<void()> action) {
        beforeWrite_ = {nth, std::move(action)};
    }
    // The descriptors that Open gave and Close did not take back.
    std::size_t OpenDescriptors() const { return open_.size(); }

    int Open(const char* path, int flags, mode_t mode) override {
        if (Faulty(Call::Open) != Fault::None) return -1;
        // Checked after Faulty, so a refused creation still counts as an Open. As a plain prefix
        // match it also covers subfolders, which is why the folder must end in '/': "/a" would
        // match "/ab/x".
        if ((flags & O_CREAT) && !refusingFolder_.empty() &&
            std::string_view(path).starts_with(refusingFolder_)) {
            errno = EACCES;
            return -1;
        }
        int fd = FileCalls::Open(path, flags, mode);
        // Only successful opens are tracked; the set is what OpenDescriptors reports.
        if (fd >= 0) open_.insert(fd);
        return fd;
    }
    int Stat(int fd, struct stat* info) override {
        if (Faulty(Call::Stat) != Fault::None) return -1;
        return FileCalls::Stat(fd, info);
    }
    int StatPath(const char* path, struct stat* info) override {
        if (Faulty(Call::StatPath) != Fault::None) return -1;
        return FileCalls::StatPath(path, info);
    }
    int ReadFolder(const char* path, std::vector<std::string>& names) override {
        if (Faulty(Call::ReadFolder) != Fault::None) return -1;
        return FileCalls::ReadFolder(path, names);
    }
    ssize_t ReadLink(const char* path, char* buffer, std::size_t size) override {
        if (Faulty(Call::ReadLink) != Fault::None) return -1;
        return FileCalls::ReadLink(path, buffer, size);
    }
    int Lock(int fd, int operation) override {
        if (Faulty(Call::Lock) != Fault::None) return -1;
        return FileCalls::Lock(fd, operation);
    }
    int Truncate(int fd, off_t length) override {
        if (Faulty(Call::Truncate) != Fault::None) return -1;
        return FileCalls::Truncate(fd, length);
    }
    int Allocate(int fd, off_t length) override {
        if (Faulty(Call::Allocate) != Fault::None) return -1;
        return FileCalls::Allocate(fd, length);
    }
    int ChangeOwner(int fd, uid_t owner, gid_t group) override {
        if (Faulty(Call::ChangeOwner) != Fault::None) return -1;
        return FileCalls::ChangeOwner(fd, owner, group);
    }
    int ChangeMode(int fd, mode_t mode) override {
        if (Faulty(Call::ChangeMode) != Fault::None) return -1;
        return FileCalls::ChangeMode(fd, mode);
    }
    ssize_t ListAttributes(int fd, char* names, std::size_t size) override {
        if (Faulty(Call::ListAttributes) != Fault::None) return -1;
        return FileCalls::ListAttributes(fd, names, size);
    }
    ssize_t GetAttribute(int fd, const char* name, void* value, std::size_t size) override {
        if (Faulty(Call::GetAttribute) != Fault::None) return -1;
        return FileCalls::GetAttribute(fd, name, value, size);
    }
    int SetAttribute(int fd, const char* name, const void* value, std::size_t size) override {
        if (Faulty(Call::SetAttribute) != Fault::None) return -1;
        return FileCalls::SetAttribute(fd, name, value, size);
    }
    ssize_t Read(int fd, void* buffer, std::size_t count) override {
        // Count is read before Faulty adds this call, so Count + 1 is this call's number. With nth
        // 2, the action runs on the second read and only then, since later numbers no longer
        // match. It runs even if the read is then made to fail.
        if (beforeRead_.second && Count(Call::Read) + 1 == beforeRead_.first) beforeRead_.second();
        if (Fault fault = Faulty(Call::Read); fault != Fault::None) {
            if (fault == Fault::Error) return -1;
            // Half the request goes to the real read, so 4096 becomes 2048; a request of 0 or 1 is
            // passed whole, so this rule cannot shorten it.
            return FileCalls::Read(fd, buffer, count > 1 ? count / 2 : count);
        }
        return FileCalls::Read(fd, buffer, count);
    }
    ssize_t Write(int fd, const void* buffer, std::size_t count) override {
        if (beforeWrite_.second && Count(Call::Write) + 1 == beforeWrite_.first)
            beforeWrite_.second();
        if (Fault fault = Faulty(Call::Write); fault != Fault::None) {
            if (fault == Fault::Error) return -1;
            return FileCalls::Write(fd, buffer, count > 1 ? count / 2 : count);
        }
        return FileCalls::Write(fd, buffer, count);
    }
    int Sync(int fd) override {
        if (Faulty(Call::Sync) != Fault::None) return -1;
        return FileCalls::Sync(fd);
    }
    int StartWriteback(int fd, off_t offset, off_t count) override {
        if (Faulty(Call::StartWriteback) != Fault::None) return -1;
        return FileCalls::StartWriteback(fd, offset, count);
    }
    int DropCachedPages(int fd) override {
        if (Faulty(Call::DropCachedPages) != Fault::None) return -1;
        return FileCalls::DropCachedPages(fd);
    }
    int Rename(const char* from, const char* to, bool replace) override {
        if (Faulty(Call::Rename) != Fault::None) return -1;
        return FileCalls::Rename(from, to, replace);
    }
    int Unlink(const char* path) override {
        if (Faulty(Call::Unlink) != Fault::None) return -1;
        return FileCalls::Unlink(path);
    }
    int Close(int fd) override {
        // Removed before the fault check, so a close made to fail still leaves the descriptor
        // untracked, matching the real close that runs anyway.
        open_.erase(fd);
        if (Faulty(Call::Close) != Fault::None) {
            FileCalls::Close(fd);  // the descriptor is gone either way, as on Linux
            return -1;
        }
        return FileCalls::Close(fd);
    }

  private:
    // Sticky marks a FailFrom rule, which matches every call numbered nth or later, not only the
    // nth.
    struct Rule {
        Call kind;
        std::size_t nth;
        Fault fault;
        int error;
        bool sticky;
    };

    // Numbers the call before looking at any rule, so faulty calls take a number too, and a
    // FailNth of 2 hits the second call whatever happened to the first. errno is set for
    // ShortCount as well as for Error.
    Fault Faulty(Call kind) {
        std::size_t n = ++counts_[kind];
        for (const Rule& rule : rules_) {
            if (rule.kind == kind && (n == rule.nth || (rule.sticky && n > rule.nth))) {
                errno = rule.error;
                return rule.fault;
            }
        }
        return Fault::None;
    }

    // Calls made so far per kind, those made to fail included.
    std::map<Call, std::size_t> counts_;
    std::vector<Rule> rules_;
    std::string refusingFolder_;
    // Call number and action of each pending hook; an empty action means no hook, and a later
    // BeforeRead or BeforeWrite replaces the earlier one.
    std::pair<std::size_t, std::function<void()>> beforeRead_, beforeWrite_;
    std::set<int> open_;
};

}  // namespace tamvero::test
