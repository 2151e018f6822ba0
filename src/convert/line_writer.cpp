#include "line_writer.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "locked_open.h"

namespace tamvero {

LineWriter::LineWriter(FileCalls& calls, std::size_t blockSize)
    : calls_(calls), block_(std::max<std::size_t>(blockSize, 1)) {}

LineWriter::~LineWriter() { CloseFile(); }

void LineWriter::Fail(FileOperation operation, std::string reason) {
    if (!failure_) failure_ = FileFailure{path_, operation, std::move(reason), true};
}

void LineWriter::OpenForWriting(const std::string& path) {
    if (fd_ >= 0) return;
    path_ = path;
    // No O_TRUNC: the file may be held by a reader, and must stay untouched until it is ours.
    // A terminal or other device may take lines too; a FIFO or socket may not.
    LockedFile file = OpenLocked(calls_, path, O_WRONLY | O_CREAT, LOCK_EX | LOCK_NB,
                                 [](mode_t mode) { return S_ISREG(mode) || S_ISCHR(mode); });
    if (file.fd < 0) {
        Fail(FileOperation::Open,
             file.inUse ? "The file is in use (is it the input file itself?)" : file.reason);
        return;
    }
    if (S_ISREG(file.mode) && calls_.Truncate(file.fd) != 0) {
        Fail(FileOperation::Open, SystemReason(errno));
        calls_.Close(file.fd);
        return;
    }
    characterDevice_ = S_ISCHR(file.mode);
    fd_ = file.fd;
}

void LineWriter::WriteOut(std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t written = calls_.Write(fd_, block_.data() + done, count - done);
        if (written <= 0) {
            // Nothing more goes to this file: what is on disk stays a clean prefix.
            Fail(FileOperation::Write, written < 0 ? SystemReason(errno) : SystemReason(EIO));
            broken_ = true;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    waiting_ = 0;
}

void LineWriter::Add(std::string_view bytes) {
    while (!bytes.empty() && !broken_) {
        std::size_t take = std::min(bytes.size(), block_.size() - waiting_);
        std::memcpy(block_.data() + waiting_, bytes.data(), take);
        waiting_ += take;
        bytes.remove_prefix(take);
        if (waiting_ == block_.size()) WriteOut(waiting_);
    }
}

void LineWriter::WriteLine(std::string_view text) { WritePieces({text}); }

void LineWriter::WritePieces(std::initializer_list<std::string_view> pieces) {
    if (fd_ < 0 || broken_) return;
    for (std::string_view piece : pieces) Add(piece);
    Add("\r\n");
    // A terminal or other device shows each line as it comes.
    if (characterDevice_ && waiting_ > 0 && !broken_) WriteOut(waiting_);
}

void LineWriter::CloseFile() {
    if (fd_ < 0) return;
    if (waiting_ > 0 && !broken_) WriteOut(waiting_);
    if (calls_.Close(fd_) != 0) Fail(FileOperation::Close, SystemReason(errno));
    fd_ = -1;
    waiting_ = 0;
}

}  // namespace tamvero
