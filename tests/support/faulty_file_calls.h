#pragma once

#include <cerrno>
#include <cstddef>
#include <map>

#include "file_calls.h"

namespace tamvero::testing {

enum class Call { Open, Stat, Lock, Truncate, Read, Write, Close };

// The real calls, counted per kind; one chosen call can fail with an errno or, for a read or
// write, return a short count instead.
class FaultyFileCalls : public FileCalls {
  public:
    enum class Fault { None, Error, ShortCount };

    // Makes the nth call (from 1) of `kind` fail.
    void FailNth(Call kind, std::size_t nth, Fault fault = Fault::Error, int error = EIO) {
        kind_ = kind;
        nth_ = nth;
        fault_ = fault;
        error_ = error;
    }
    // Makes every call of `kind` from the nth on fail with `error`.
    void FailFrom(Call kind, std::size_t nth, int error) {
        FailNth(kind, nth, Fault::Error, error);
        sticky_ = true;
    }
    std::size_t Count(Call kind) const {
        auto it = counts_.find(kind);
        return it == counts_.end() ? 0 : it->second;
    }
    // All calls made so far, of every kind.
    std::size_t TotalCalls() const {
        std::size_t total = 0;
        for (auto& [kind, count] : counts_) total += count;
        return total;
    }

    int Open(const char* path, int flags, mode_t mode) override {
        if (Faulty(Call::Open)) return -1;
        return FileCalls::Open(path, flags, mode);
    }
    int Stat(int fd, struct stat* info) override {
        if (Faulty(Call::Stat)) return -1;
        return FileCalls::Stat(fd, info);
    }
    int Lock(int fd, int operation) override {
        if (Faulty(Call::Lock)) return -1;
        return FileCalls::Lock(fd, operation);
    }
    int Truncate(int fd) override {
        if (Faulty(Call::Truncate)) return -1;
        return FileCalls::Truncate(fd);
    }
    ssize_t Read(int fd, void* buffer, std::size_t count) override {
        if (Faulty(Call::Read)) {
            if (fault_ == Fault::Error) return -1;
            return FileCalls::Read(fd, buffer, count > 1 ? count / 2 : count);
        }
        return FileCalls::Read(fd, buffer, count);
    }
    ssize_t Write(int fd, const void* buffer, std::size_t count) override {
        if (Faulty(Call::Write)) {
            if (fault_ == Fault::Error) return -1;
            return FileCalls::Write(fd, buffer, count > 1 ? count / 2 : count);
        }
        return FileCalls::Write(fd, buffer, count);
    }
    int Close(int fd) override {
        if (Faulty(Call::Close)) {
            FileCalls::Close(fd);  // the descriptor is gone either way, as on Linux
            return -1;
        }
        return FileCalls::Close(fd);
    }

  private:
    bool Faulty(Call kind) {
        std::size_t n = ++counts_[kind];
        bool hit = fault_ != Fault::None && kind == kind_ && (n == nth_ || (sticky_ && n > nth_));
        if (hit) errno = error_;
        return hit;
    }

    std::map<Call, std::size_t> counts_;
    Call kind_ = Call::Open;
    std::size_t nth_ = 0;
    Fault fault_ = Fault::None;
    int error_ = EIO;
    bool sticky_ = false;
};

}  // namespace tamvero::testing
