#include "convert/files/line_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "convert/files/file_identity.h"
#include "convert/files/locked_open.h"
#include "convert/files/temporary_files.h"
#include "convert/files/temporary_names.h"
#include "convert/text/path_parts.h"

namespace tamvero {

namespace {

// A file that is to reach the disk at its commit is handed to it this much at a time while it
// is written, so that the disk works alongside the conversion and the commit waits only for the
// last of it. That is a synced file, and one that replaces another: file systems such as ext4
// write a file out when a rename puts it in another's place.
constexpr off_t kWritebackStep = off_t{4} << 20;
// Fresh names tried before giving up: each is taken only when nothing else has it.
constexpr int kNameAttempts = 100;

bool IsWritable(mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); }

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Where the new file of a target written in place is made: $TMPDIR, else /tmp.
std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder && *folder ? folder : "/tmp";
    if (path.back() != kPathSeparator) path += kPathSeparator;
    return path;
}

}  // namespace

LineWriter::LineWriter(FileCalls& calls, std::size_t blockSize, bool sync)
    : calls_(calls), block_(std::max<std::size_t>(blockSize, 1)), sync_(sync) {}

LineWriter::~LineWriter() { Discard(); }

void LineWriter::Fail(FileOperation operation, int error, FailureKind kind) {
    if (!failure_)
        failure_ = FileFailure{
            .Path = path_, .Operation = operation, .Kind = kind, .Error = error, .Writing = true};
}

void LineWriter::OpenForWriting(const std::string& path, bool mayReplace) {
    if (mode_ != Mode::Closed) return;
    path_ = path;
    mayReplace_ = mayReplace;
    int error = 0;
    if (!FollowLinks(calls_, path, target_, error)) {
        Fail(FileOperation::Create, error);
        return;
    }
    // The existing target is locked before anything is written, so that the input being read
    // (through any name) and a file that another conversion writes are refused.
    LockedFile existing =
        OpenLocked(calls_, target_, O_WRONLY | O_NOFOLLOW, LOCK_EX | LOCK_NB, IsWritable);
    if (existing.Fd < 0) {
        if (existing.Kind == FailureKind::System && existing.Error == ENOENT) {
            // A new file: nothing is there to lock.
        } else {
            struct stat info {};
            const bool there = calls_.StatPath(target_.c_str(), &info) == 0;
            // Said as what it is: a folder is no file that was kept, and a file that may not
            // be written is not replaced, -f or not.
            existed_ = there && !S_ISDIR(info.st_mode);
            if (there && S_ISDIR(info.st_mode)) {
                Fail(FileOperation::Create, existing.Error, FailureKind::Folder);
            } else if (existed_ && existing.Kind == FailureKind::System &&
                       existing.Error == EACCES) {
                Fail(FileOperation::Replace, existing.Error, FailureKind::ReadOnly);
            } else {
                Fail(FileOperation::Create, existing.Error, existing.Kind);
            }
            return;
        }
    } else if (S_ISCHR(existing.Info.st_mode)) {
        mode_ = Mode::Device;
        fd_ = existing.Fd;
        return;
    }
    existed_ = existing.Fd >= 0;
    lockFd_ = existing.Fd;
    if (existed_ && !mayReplace_) {
        Fail(FileOperation::Replace, EEXIST, FailureKind::AppearedMeanwhile);
        Release();
        return;
    }
    // What a kill left of an earlier conversion of this target goes, wherever that one wrote:
    // beside the target, and in the temporary folder of a target written in place, once this
    // one's own new file is made and locked.
    const std::string_view folder = FolderPart(target_);
    const std::string elsewhere = TemporaryFolder();
    RemoveStaleTemporaries(calls_, folder, target_);
    auto sweepElsewhere = [&] {
        if (elsewhere != (folder.empty() ? "./" : folder))
            RemoveStaleTemporaries(calls_, elsewhere, target_, temporary_);
    };
    if (CreateTemporary(folder)) {
        mode_ = Mode::Replacing;
        if (existed_) {
            KeepAttributes(existing.Info);
            // The old contents are not read again: their cached pages go now, for the new file
            // to take, instead of after the rename, when both would have been held. Only a hint.
            calls_.DropCachedPages(lockFd_);
        }
        sweepElsewhere();
        return;
    }
    if (existed_ && (errno == EACCES || errno == EPERM)) {
        // The folder takes no new file but the file itself may be written: the new file is
        // made whole elsewhere and only then copied into it.
        failure_.reset();
        if (CreateTemporary(elsewhere)) {
            sweepElsewhere();
            mode_ = Mode::InPlace;
            inPlace_ = true;
            return;
        }
    }
    Release();
}

bool LineWriter::CreateTemporary(std::string_view folder) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    // One that is to replace a file stays private until it has that file's mode.
    const mode_t mode = existed_ ? 0600 : 0666;
    auto fail = [&](int error, FailureKind kind = FailureKind::System) {
        Fail(FileOperation::Create, error, kind);
        errno = error;
        return false;
    };
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string temporary = TemporaryName(folder, target_);
        const int fd = calls_.Open(temporary.c_str(), flags, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return fail(errno);
        }
        // Until it is locked, another writer's sweep for stale files may take it and remove
        // its name: a name that no longer leads to it means a fresh one.
        struct stat opened {
        }, named{};
        if (calls_.Lock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            calls_.Close(fd);
            if (error == EWOULDBLOCK) continue;
            calls_.Unlink(temporary.c_str());
            return fail(error);
        }
        if (calls_.Stat(fd, &opened) != 0 || calls_.StatPath(temporary.c_str(), &named) != 0) {
            const int error = errno;
            calls_.Close(fd);
            if (error == ENOENT) continue;
            calls_.Unlink(temporary.c_str());
            return fail(error);
        }
        if (!SameFile(opened, named)) {
            calls_.Close(fd);
            continue;
        }
        temporary_ = std::move(temporary);
        newDevice_ = opened.st_dev;
        newInode_ = opened.st_ino;
        RegisterTemporary(temporary_.c_str());
        fd_ = fd;
        return true;
    }
    return fail(EEXIST);
}

void LineWriter::KeepAttributes(const struct stat& existing) {
    // Owner and group where the system allows it; the group alone is often still allowed.
    if (calls_.ChangeOwner(fd_, existing.st_uid, existing.st_gid) != 0)
        calls_.ChangeOwner(fd_, static_cast<uid_t>(-1), existing.st_gid);
    // After the owner: a change of owner clears the set-user-ID bit.
    if (calls_.ChangeMode(fd_, existing.st_mode & 07777) != 0) {
        Fail(FileOperation::Create, errno);
        broken_ = true;
        return;
    }
    // The extended attributes, ACLs among them, where the system allows: like the owner, one
    // that is refused is passed over.
    ssize_t size = calls_.ListAttributes(lockFd_, nullptr, 0);
    if (size <= 0) return;
    std::vector<char> names(static_cast<std::size_t>(size));
    size = calls_.ListAttributes(lockFd_, names.data(), names.size());
    std::vector<char> value;
    for (std::size_t at = 0; size > 0 && at < static_cast<std::size_t>(size);
         at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        ssize_t length = calls_.GetAttribute(lockFd_, name, nullptr, 0);
        if (length < 0) continue;
        value.resize(static_cast<std::size_t>(length));
        length = calls_.GetAttribute(lockFd_, name, value.data(), value.size());
        if (length >= 0)
            calls_.SetAttribute(fd_, name, value.data(), static_cast<std::size_t>(length));
    }
}

bool LineWriter::WriteBlock(int fd, std::size_t count, off_t& done) {
    for (std::size_t at = 0; at < count;) {
        const ssize_t written = calls_.Write(fd, block_.data() + at, count - at);
        if (written <= 0) {
            Fail(FileOperation::Write, written < 0 ? errno : EIO);
            return false;
        }
        at += static_cast<std::size_t>(written);
        done += written;
    }
    return true;
}

void LineWriter::WriteOut(std::size_t count) {
    waiting_ = 0;
    if (!WriteBlock(fd_, count, written_)) {
        broken_ = true;
        return;
    }
    if ((sync_ || existed_) && mode_ != Mode::Device &&
        written_ - writebackStart_ >= kWritebackStep) {
        // Only a request: a refused one changes nothing, and the sync at the end, where there
        // is one, reports what the disk did wrong.
        calls_.StartWriteback(fd_, writebackStart_, written_ - writebackStart_);
        writebackStart_ = written_;
    }
}

void LineWriter::AppendAcrossBlocks(std::string_view bytes) {
    if (fd_ < 0) return;
    while (!bytes.empty() && !broken_) {
        std::size_t take = std::min(bytes.size(), block_.size() - waiting_);
        std::memcpy(block_.data() + waiting_, bytes.data(), take);
        waiting_ += take;
        bytes.remove_prefix(take);
        if (waiting_ == block_.size()) WriteOut(waiting_);
    }
}

bool LineWriter::Prepare() {
    if (mode_ == Mode::Closed) return !failure_;  // nothing to write, or a failure that ended it
    if (prepared_) return true;
    if (!broken_ && waiting_ > 0) WriteOut(waiting_);
    if (broken_ || failure_) return false;
    if (mode_ == Mode::InPlace) return prepared_ = PrepareCopy();
    if (mode_ == Mode::Replacing && sync_ && calls_.Sync(fd_) != 0) {
        Fail(FileOperation::Sync, errno);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;  // gone, whatever close says
    if (calls_.Close(fd) != 0) {
        Fail(FileOperation::Close, errno);
        return false;
    }
    return prepared_ = true;
}

bool LineWriter::PrepareCopy() {
    // The new file is whole and on the disk before the target loses a byte.
    struct stat info {};
    if (sync_ && calls_.Sync(fd_) != 0) {
        Fail(FileOperation::Sync, errno);
        return false;
    }
    if (calls_.Stat(fd_, &info) != 0) {
        Fail(FileOperation::Write, errno);
        return false;
    }
    if (info.st_size != written_) {
        Fail(FileOperation::Write, EIO);
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (calls_.Close(fd) != 0) {
        Fail(FileOperation::Close, errno);
        return false;
    }
    fd_ = calls_.Open(temporary_.c_str(), O_RDONLY | O_NOFOLLOW, 0);
    if (fd_ < 0) {
        Fail(FileOperation::Write, errno);
        return false;
    }
    // The target takes the new text over its old bytes, without losing its length first: the
    // space for the new text is set aside now (the old bytes past it have theirs), so that a
    // full disk or the limit on file sizes refuses the copy before it begins. A file system
    // that cannot set space aside is not written to at all.
    if (calls_.Stat(lockFd_, &info) != 0) {
        Fail(FileOperation::Write, errno);
        return false;
    }
    oldSize_ = info.st_size;
    if (calls_.Allocate(lockFd_, written_) != 0) {
        const int error = errno;
        if (error == EOPNOTSUPP)
            Fail(FileOperation::Write, error, FailureKind::CannotReserve);
        else
            Fail(FileOperation::Write, error);
        // The space set aside past its end goes back; its bytes stay as they were.
        if (written_ > oldSize_) calls_.Truncate(lockFd_, oldSize_);
        return false;
    }
    return true;
}

void LineWriter::Commit() {
    if (!prepared_) {
        Release();
        return;
    }
    if (mode_ == Mode::InPlace) {
        CopyIntoTarget();
        return;
    }
    if (mode_ == Mode::Device) {
        committed_ = true;
        Release();
        return;
    }
    // A target that was not there when it was opened replaces nothing: a file made meanwhile,
    // by another run or program, was never consented to.
    if (calls_.Rename(temporary_.c_str(), target_.c_str(), existed_) != 0) {
        const int error = errno;
        Fail(FileOperation::Replace, error,
             !existed_ && error == EEXIST ? FailureKind::AppearedMeanwhile : FailureKind::System);
        Release();
        return;
    }
    ForgetTemporary(temporary_.c_str());
    temporary_.clear();
    committed_ = true;
    if (sync_) {
        // The rename itself lasts only once the folder is on disk too.
        std::string folder(FolderPart(target_));
        int folderFd =
            calls_.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
        if (folderFd < 0 || (calls_.Sync(folderFd) != 0 && errno != EINVAL))
            Fail(FileOperation::Sync, errno);
        if (folderFd >= 0 && calls_.Close(folderFd) != 0) Fail(FileOperation::Close, errno);
    }
    Release();
}

void LineWriter::CopyIntoTarget() {
    // From the first byte copied on, the target holds the old text no more: every signal that
    // would end the program waits until the copy is whole or the old length is back.
    EndingSignalsHeld held;
    off_t copied = 0;
    bool whole = true;
    while (whole) {
        const ssize_t count = calls_.Read(fd_, block_.data(), block_.size());
        if (count <= 0) {
            if (count < 0) Fail(FileOperation::Write, errno);
            whole = count == 0;
            break;
        }
        whole = WriteBlock(lockFd_, static_cast<std::size_t>(count), copied);
    }
    if (whole && copied != written_) {
        Fail(FileOperation::Write, EIO);
        whole = false;
    }
    off_t length = std::max(oldSize_, copied);
    if (whole) {
        // Where the new text is the shorter, the end of the old goes.
        if (calls_.Truncate(lockFd_, written_) == 0) {
            length = written_;
        } else {
            Fail(FileOperation::Write, errno);
            whole = false;
        }
    } else if (calls_.Truncate(lockFd_, oldSize_) == 0) {
        length = oldSize_;
    }
    if (whole && sync_ && calls_.Sync(lockFd_) != 0) {
        Fail(FileOperation::Sync, errno);
        whole = false;
    }
    const int source = fd_;
    fd_ = -1;
    if (calls_.Close(source) != 0 && whole) {
        Fail(FileOperation::Close, errno);
        whole = false;
    }
    const int targetFd = lockFd_;
    lockFd_ = -1;
    if (calls_.Close(targetFd) != 0 && whole) {
        Fail(FileOperation::Close, errno);
        whole = false;
    }
    committed_ = whole;
    if (!whole && copied > 0) {
        newBytesKept_ = std::min(copied, length);
        oldBytesKept_ = length - newBytesKept_;
    }
    // The new file goes while the signals still wait, so that none finds it.
    Release();
}

void LineWriter::Discard() { Release(); }

void LineWriter::Withdraw() {
    if (!committed_ || existed_ || inPlace_ || newInode_ == 0) return;
    struct stat there {};
    if (calls_.StatPath(target_.c_str(), &there) != 0 || there.st_dev != newDevice_ ||
        there.st_ino != newInode_)
        return;
    // One that cannot be removed stays, written, and is told as such.
    if (calls_.Unlink(target_.c_str()) == 0) committed_ = false;
}

// Closes what is open, removes the new file if it is still there and ends the writer.
void LineWriter::Release() {
    if (fd_ >= 0) {
        calls_.Close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        if (calls_.Unlink(temporary_.c_str()) != 0) {
            // Reported under its own name: it is the file that was left behind.
            if (!failure_)
                failure_ = FileFailure{.Path = temporary_,
                                       .Operation = FileOperation::Remove,
                                       .Error = errno,
                                       .Writing = true};
        }
        ForgetTemporary(temporary_.c_str());
        temporary_.clear();
    }
    if (lockFd_ >= 0) {
        // A target made ready to be written in place and then left: the space set aside past
        // its end goes back, its bytes as they were.
        if (prepared_ && mode_ == Mode::InPlace && written_ > oldSize_)
            calls_.Truncate(lockFd_, oldSize_);
        if (calls_.Close(lockFd_) != 0) Fail(FileOperation::Close, errno);
        lockFd_ = -1;
    }
    mode_ = Mode::Closed;
    prepared_ = false;
    waiting_ = 0;
    written_ = writebackStart_ = 0;
}

}  // namespace tamvero
