#include "line_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "file_identity.h"
#include "locked_open.h"
#include "playlist_names.h"
#include "temporary_files.h"

namespace tamvero {

namespace {

constexpr std::string_view kTemporarySuffix = ".tamvero-tmp";
constexpr std::size_t kLongestName = NAME_MAX;
// A file that is to reach the disk at its commit is handed to it this much at a time while it
// is written, so that the disk works alongside the conversion and the commit waits only for the
// last of it. That is a synced file, and one that replaces another: file systems such as ext4
// write a file out when a rename puts it in another's place.
constexpr off_t kWritebackStep = off_t{4} << 20;

bool IsWritable(mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); }

// A hidden name beside the target, derived from its name and within the length a name may have.
std::string TemporaryName(std::string_view target) {
    std::string_view name = FileNamePart(target);
    name = name.substr(0, kLongestName - 1 - kTemporarySuffix.size());
    std::string temporary(FolderPart(target));
    temporary += '.';
    temporary += name;
    temporary += kTemporarySuffix;
    return temporary;
}

}  // namespace

LineWriter::LineWriter(FileCalls& calls, std::size_t blockSize, bool sync)
    : calls_(calls), block_(std::max<std::size_t>(blockSize, 1)), sync_(sync) {}

LineWriter::~LineWriter() { Discard(); }

void LineWriter::Fail(FileOperation operation, int error, FailureKind kind) {
    if (!failure_) failure_ = FileFailure{path_, operation, kind, error, 0, true};
}

void LineWriter::OpenForWriting(const std::string& path) {
    if (mode_ != Mode::Closed) return;
    path_ = path;
    int error = 0;
    if (!FollowLinks(calls_, path, target_, error)) {
        Fail(FileOperation::Create, error);
        return;
    }
    // The existing target is locked before anything is written, so that the input being read
    // (through any name) and a file that another conversion writes are refused.
    LockedFile existing =
        OpenLocked(calls_, target_, O_WRONLY | O_NOFOLLOW, LOCK_EX | LOCK_NB, IsWritable);
    if (existing.fd < 0 && !(existing.kind == FailureKind::System && existing.error == ENOENT)) {
        Fail(FileOperation::Create, existing.error, existing.kind);
        return;
    }
    if (existing.fd >= 0 && S_ISCHR(existing.info.st_mode)) {
        mode_ = Mode::Device;
        fd_ = existing.fd;
        return;
    }
    existed_ = existing.fd >= 0;
    lockFd_ = existing.fd;
    if (CreateTemporary(existing.info)) {
        // The old contents are not read again: their cached pages go now, for the new file to
        // take, instead of after the rename, when both would have been held. Only a hint.
        if (existed_) calls_.DropCachedPages(lockFd_);
        return;
    }
    if (existed_ && (errno == EACCES || errno == EPERM)) {
        // The folder takes no new file but the file itself may be written: the one case that
        // is still written in place.
        failure_.reset();
        mode_ = Mode::InPlace;
        fd_ = lockFd_;
        lockFd_ = -1;
        return;
    }
    Release();
}

bool LineWriter::CreateTemporary(const struct stat& existing) {
    std::string temporary = TemporaryName(target_);
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    const mode_t mode = existed_ ? 0600 : 0666;
    int fd = calls_.Open(temporary.c_str(), flags, mode);
    if (fd < 0 && errno == EEXIST) {
        // Left by a conversion that was killed, unless one is writing it now and holds it.
        int stale = calls_.Open(temporary.c_str(), O_WRONLY | O_NOFOLLOW, 0);
        bool inUse = stale >= 0 && calls_.Lock(stale, LOCK_EX | LOCK_NB) != 0;
        if (stale >= 0) {
            if (!inUse) calls_.Unlink(temporary.c_str());
            calls_.Close(stale);
        }
        if (inUse) {
            Fail(FileOperation::Create, EWOULDBLOCK, FailureKind::InUse);
            errno = EWOULDBLOCK;
            return false;
        }
        fd = calls_.Open(temporary.c_str(), flags, mode);
    }
    if (fd < 0) {
        int error = errno;
        Fail(FileOperation::Create, error);
        errno = error;
        return false;
    }
    if (calls_.Lock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        Fail(FileOperation::Create, error,
             error == EWOULDBLOCK ? FailureKind::InUse : FailureKind::System);
        calls_.Close(fd);
        calls_.Unlink(temporary.c_str());
        errno = error;
        return false;
    }
    temporary_ = std::move(temporary);
    RegisterTemporary(temporary_.c_str());
    mode_ = Mode::Replacing;
    fd_ = fd;
    if (existed_) KeepOwnerAndMode(fd, existing);
    return true;
}

void LineWriter::KeepOwnerAndMode(int fd, const struct stat& existing) {
    // Owner and group where the system allows it; the group alone is often still allowed.
    if (calls_.ChangeOwner(fd, existing.st_uid, existing.st_gid) != 0)
        calls_.ChangeOwner(fd, static_cast<uid_t>(-1), existing.st_gid);
    // After the owner: a change of owner clears the set-user-ID bit.
    if (calls_.ChangeMode(fd, existing.st_mode & 07777) != 0) {
        Fail(FileOperation::Create, errno);
        broken_ = true;
    }
}

void LineWriter::WriteOut(std::size_t count) {
    waiting_ = 0;
    if (mode_ == Mode::InPlace && !truncated_) {
        // Written in place, the old contents go only once there is something to put there.
        truncated_ = true;
        if (calls_.Truncate(fd_) != 0) {
            Fail(FileOperation::Write, errno);
            broken_ = true;
            return;
        }
    }
    std::size_t done = 0;
    while (done < count) {
        ssize_t written = calls_.Write(fd_, block_.data() + done, count - done);
        if (written <= 0) {
            // Nothing more goes to this file: what is in it stays a clean prefix.
            Fail(FileOperation::Write, written < 0 ? errno : EIO);
            broken_ = true;
            return;
        }
        done += static_cast<std::size_t>(written);
    }
    written_ += static_cast<off_t>(count);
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

void LineWriter::CloseFile() {
    if (mode_ == Mode::Closed) return;
    if (!broken_) {
        if (waiting_ > 0) WriteOut(waiting_);
        // Written in place, the file holds exactly what was written, nothing included.
        if (mode_ == Mode::InPlace && !truncated_) WriteOut(0);
    }
    if (broken_ || mode_ != Mode::Replacing) {
        committed_ = !broken_;
        if (mode_ != Mode::Replacing && calls_.Close(fd_) != 0) {
            Fail(FileOperation::Close, errno);
            committed_ = false;
        }
        fd_ = -1;
        Release();
        return;
    }
    if (sync_ && calls_.Sync(fd_) != 0) {
        Fail(FileOperation::Sync, errno);
        Release();
        return;
    }
    int fd = fd_;
    fd_ = -1;
    if (calls_.Close(fd) != 0) {
        Fail(FileOperation::Close, errno);
        Release();
        return;
    }
    if (calls_.Rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(FileOperation::Replace, errno);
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

void LineWriter::Discard() {
    if (mode_ == Mode::Closed) return;
    if (fd_ >= 0) calls_.Close(fd_);
    fd_ = -1;
    Release();
}

// Removes the new file if it is still there, lets go of the target and ends the writer.
void LineWriter::Release() {
    if (fd_ >= 0) {
        calls_.Close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        if (calls_.Unlink(temporary_.c_str()) != 0) {
            // Reported under its own name: it is the file that was left behind.
            if (!failure_)
                failure_ = FileFailure{
                    temporary_, FileOperation::Remove, FailureKind::System, errno, 0, true};
        }
        ForgetTemporary(temporary_.c_str());
        temporary_.clear();
    }
    if (lockFd_ >= 0) {
        if (calls_.Close(lockFd_) != 0) Fail(FileOperation::Close, errno);
        lockFd_ = -1;
    }
    mode_ = Mode::Closed;
    waiting_ = 0;
    written_ = writebackStart_ = 0;
}

}  // namespace tamvero
