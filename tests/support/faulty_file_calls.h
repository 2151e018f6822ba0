#pragma once

#include <cerrno>
#include <cstddef>
#include <map>
#include <vector>

#include "file_calls.h"

namespace tamvero::test {

enum class Call {
    Open,
    Stat,
    ReadLink,
    Lock,
    Truncate,
    ChangeOwner,
    ChangeMode,
    Read,
    Write,
    Sync,
    StartWriteback,
    DropCachedPages,
    Rename,
    Unlink,
    Close
};

inline constexpr Call kEveryCall[] = {Call::Open,       Call::Stat,           Call::ReadLink,
                                      Call::Lock,       Call::Truncate,       Call::ChangeOwner,
                                      Call::ChangeMode, Call::Read,           Call::Write,
                                      Call::Sync,       Call::StartWriteback, Call::DropCachedPages,
                                      Call::Rename,     Call::Unlink,         Call::Close};

inline const char* CallName(Call call) {
    switch (call) {
        case Call::Open:
            return "open";
        case Call::Stat:
            return "fstat";
        case Call::ReadLink:
            return "readlink";
        case Call::Lock:
            return "flock";
        case Call::Truncate:
            return "ftruncate";
        case Call::ChangeOwner:
            return "fchown";
        case Call::ChangeMode:
            return "fchmod";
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
    return "?";
}

// The real calls, counted per kind; chosen calls can fail with an errno or, for a read or
// write, return a short count instead.
class FaultyFileCalls : public FileCalls {
  public:
    enum class Fault { None, Error, ShortCount };

    // Makes the nth call (from 1) of `kind` fail.
    void FailNth(Call kind, std::size_t nth, Fault fault = Fault::Error, int error = EIO) {
        rules_.push_back({kind, nth, fault, error, false});
    }
    // Makes every call of `kind` from the nth on fail with `error`.
    void FailFrom(Call kind, std::size_t nth, int error) {
        rules_.push_back({kind, nth, Fault::Error, error, true});
    }
    std::size_t Count(Call kind) const {
        auto it = counts_.find(kind);
        return it == counts_.end() ? 0 : it->second;
    }

    int Open(const char* path, int flags, mode_t mode) override {
        if (Faulty(Call::Open) != Fault::None) return -1;
        return FileCalls::Open(path, flags, mode);
    }
    int Stat(int fd, struct stat* info) override {
        if (Faulty(Call::Stat) != Fault::None) return -1;
        return FileCalls::Stat(fd, info);
    }
    ssize_t ReadLink(const char* path, char* buffer, std::size_t size) override {
        if (Faulty(Call::ReadLink) != Fault::None) return -1;
        return FileCalls::ReadLink(path, buffer, size);
    }
    int Lock(int fd, int operation) override {
        if (Faulty(Call::Lock) != Fault::None) return -1;
        return FileCalls::Lock(fd, operation);
    }
    int Truncate(int fd) override {
        if (Faulty(Call::Truncate) != Fault::None) return -1;
        return FileCalls::Truncate(fd);
    }
    int ChangeOwner(int fd, uid_t owner, gid_t group) override {
        if (Faulty(Call::ChangeOwner) != Fault::None) return -1;
        return FileCalls::ChangeOwner(fd, owner, group);
    }
    int ChangeMode(int fd, mode_t mode) override {
        if (Faulty(Call::ChangeMode) != Fault::None) return -1;
        return FileCalls::ChangeMode(fd, mode);
    }
    ssize_t Read(int fd, void* buffer, std::size_t count) override {
        if (Fault fault = Faulty(Call::Read); fault != Fault::None) {
            if (fault == Fault::Error) return -1;
            return FileCalls::Read(fd, buffer, count > 1 ? count / 2 : count);
        }
        return FileCalls::Read(fd, buffer, count);
    }
    ssize_t Write(int fd, const void* buffer, std::size_t count) override {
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
    int Rename(const char* from, const char* to) override {
        if (Faulty(Call::Rename) != Fault::None) return -1;
        return FileCalls::Rename(from, to);
    }
    int Unlink(const char* path) override {
        if (Faulty(Call::Unlink) != Fault::None) return -1;
        return FileCalls::Unlink(path);
    }
    int Close(int fd) override {
        if (Faulty(Call::Close) != Fault::None) {
            FileCalls::Close(fd);  // the descriptor is gone either way, as on Linux
            return -1;
        }
        return FileCalls::Close(fd);
    }

  private:
    struct Rule {
        Call kind;
        std::size_t nth;
        Fault fault;
        int error;
        bool sticky;
    };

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

    std::map<Call, std::size_t> counts_;
    std::vector<Rule> rules_;
};

}  // namespace tamvero::test
